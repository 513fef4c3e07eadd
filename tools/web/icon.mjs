// Draws the home-screen icon: a card with a red heart on the table's green,
// anti-aliased by 4 x 4 samples a pixel, written as a PNG of SIZE pixels.
// Usage: node icon.mjs SIZE FILE
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const size = Number(process.argv[2]);
const file = process.argv[3];
const kSamples = 4;
const kFelt = [12, 59, 42], kFeltLight = [22, 96, 66], kCard = [250, 250, 246], kHeart = [206, 28, 44], kEdge = [40, 40, 40];

function roundedBox(x, y, cx, cy, halfW, halfH, radius) {
  const qx = Math.abs(x - cx) - halfW + radius, qy = Math.abs(y - cy) - halfH + radius;
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - radius;
}

// The classic heart curve, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, centred and scaled.
function inHeart(x, y, cx, cy, scale) {
  const u = (x - cx) / scale, v = -(y - cy) / scale + 0.1;
  const a = u * u + v * v - 1;
  return a * a * a - u * u * v * v * v <= 0;
}

// The colour at a point of the unit square (0..1 both ways, y down).
function colourAt(x, y) {
  const card = roundedBox(x, y, 0.5, 0.5, 0.3, 0.38, 0.05);
  if (card <= 0) {
    if (inHeart(x, y, 0.5, 0.52, 0.19)) return kHeart;
    return card > -0.012 ? kEdge : kCard;
  }
  const glow = Math.max(0, 1 - Math.hypot(x - 0.5, y - 0.42) / 0.75);
  return kFelt.map((c, i) => c + (kFeltLight[i] - c) * glow);
}

const rows = [];
for (let py = 0; py < size; ++py) {
  const row = Buffer.alloc(1 + size * 3);  // filter byte 0, then RGB
  for (let px = 0; px < size; ++px) {
    const sum = [0, 0, 0];
    for (let sy = 0; sy < kSamples; ++sy)
      for (let sx = 0; sx < kSamples; ++sx) {
        const c = colourAt((px + (sx + 0.5) / kSamples) / size, (py + (sy + 0.5) / kSamples) / size);
        for (let i = 0; i < 3; ++i) sum[i] += c[i];
      }
    for (let i = 0; i < 3; ++i) row[1 + px * 3 + i] = Math.round(sum[i] / (kSamples * kSamples));
  }
  rows.push(row);
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(size, 0);
header.writeUInt32BE(size, 4);
header[8] = 8;  // bits per channel
header[9] = 2;  // RGB
writeFileSync(file, Buffer.concat([
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  chunk('IHDR', header), chunk('IDAT', deflateSync(Buffer.concat(rows), { level: 9 })), chunk('IEND', Buffer.alloc(0)),
]));
