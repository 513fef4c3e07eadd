// Compares the pictures the scenario scripts took in the browser's headless
// build with the desktop program's pictures of the same scripts. Floating
// point answers a little differently there (another maths library), so a
// pixel counts only when a channel is off by more than kChannelSlack, and a
// picture differs only when more than kPixelSlack pixels do: a whole sprite
// drawn wrong is hundreds.
// Usage: node compare-shots.mjs WEB_SHOTS DESKTOP_SHOTS
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const kChannelSlack = 24;
const kPixelSlack = 40;

// The pixels of an 8-bit RGBA, non-interlaced PNG, as the game writes them.
function ReadRgba(file) {
  const bytes = readFileSync(file);
  let width = 0, height = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 6 || body[12] !== 0) throw new Error(`${file}: not an 8-bit RGBA PNG`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  return { width, height, pixels: Unfilter(inflateSync(Buffer.concat(data)), width, height) };
}

function Paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function Unfilter(raw, width, height) {
  const stride = width * 4, out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], from = y * (stride + 1) + 1, row = y * stride;
    for (let x = 0; x < stride; ++x) {
      const left = x >= 4 ? out[row + x - 4] : 0, up = y > 0 ? out[row - stride + x] : 0;
      const upLeft = x >= 4 && y > 0 ? out[row - stride + x - 4] : 0;
      const predicted = [0, left, up, (left + up) >> 1, Paeth(left, up, upLeft)][filter];
      out[row + x] = (raw[from + x] + predicted) & 0xff;
    }
  }
  return out;
}

// How many pixels of two same-sized pictures differ beyond the slack, or null when the sizes differ.
function DifferingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return null;
  let count = 0;
  for (let i = 0; i < a.pixels.length; i += 4)
    for (let c = 0; c < 4; ++c)
      if (Math.abs(a.pixels[i + c] - b.pixels[i + c]) > kChannelSlack) {
        ++count;
        break;
      }
  return count;
}

function PicturesUnder(folder) {
  return readdirSync(folder, { recursive: true }).filter((name) => name.endsWith('.png')).sort();
}

function Main([webShots, desktopShots]) {
  if (!existsSync(webShots)) throw new Error(`no pictures in ${webShots}`);
  const failures = [];
  let compared = 0;
  for (const name of PicturesUnder(webShots)) {
    const desktop = join(desktopShots, name);
    if (!existsSync(desktop)) {
      console.log(`no desktop picture for ${name} (run the desktop scenarios first)`);
      continue;
    }
    const differing = DifferingPixels(ReadRgba(join(webShots, name)), ReadRgba(desktop));
    ++compared;
    if (differing === null || differing > kPixelSlack)
      failures.push(`${name}: ${differing === null ? 'another size' : `${differing} pixels differ`}`);
  }
  console.log(`${compared} pictures compared with the desktop's`);
  if (failures.length) {
    console.error(`The browser build draws unlike the desktop (${webShots} against ${desktopShots}):\n  ${failures.join('\n  ')}`);
    process.exit(1);
  }
}

Main(process.argv.slice(2));
