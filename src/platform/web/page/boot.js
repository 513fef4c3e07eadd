'use strict';
// Starts the game on the page: one tab at a time, its settings kept in the
// browser's storage, its files cached for offline starts.
(function () {
  const kDataFolder = '/data';
  const kLockName = 'vpoker-game';
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // A screenshot reads the canvas after the frame was shown, so the drawing buffer is kept.
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    if (type === 'webgl' || type === 'webgl2') attributes = Object.assign({}, attributes, { preserveDrawingBuffer: true });
    return getContext.call(this, type, attributes);
  };

  // The game's log: "E ..." lines are errors, the rest information.
  function log(line) {
    if (line.startsWith('E ')) console.error(line.slice(2));
    else console.info(line.startsWith('I ') ? line.slice(2) : line);
  }

  function syncStorage() {
    if (window.Module && Module.calledRun && Module._vpoker_sync_storage) Module._vpoker_sync_storage();
  }
  window.addEventListener('pagehide', syncStorage);
  document.addEventListener('visibilitychange', function () { if (document.hidden) syncStorage(); });

  window.Module = {
    canvas: canvas,
    print: log,
    printErr: log,
    preRun: [function () {
      FS.mkdir(kDataFolder);
      FS.mount(IDBFS, {}, kDataFolder);
      Module.addRunDependency('storage');
      FS.syncfs(true, function (error) {
        if (error) console.warn('Settings: the browser storage could not be read: ' + error);
        Module.removeRunDependency('storage');
      });
    }],
    onRuntimeInitialized: function () { performance.mark('vpoker-started'); },
    onAbort: function (what) { show('The game stopped: ' + what); },
  };

  function start() {
    const script = document.createElement('script');
    script.src = 'vpoker.js';
    script.onerror = function () { show('The game could not be loaded. Check the connection and reload.'); };
    document.body.appendChild(script);
  }

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.info('Offline play is off: ' + error.message);
      });
    });
  }

  // One copy of the game per browser profile, as on the desktop one per data folder.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request(kLockName, { ifAvailable: true }, function (lock) {
      if (!lock) {
        show('The game is already open in another tab or window; close it first.');
        return undefined;
      }
      start();
      return new Promise(function () {});  // held as long as the page lives
    });
  } else {
    start();
  }
})();
