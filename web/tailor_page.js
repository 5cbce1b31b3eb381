// The page around the game: the canvas at the window's size (HiDPI aware), the data folder kept in the
// browser's storage (IndexedDB, loaded before the game starts and saved soon after every change and when the
// page closes), sound allowed from the first tap, and a few hooks a test reads (window.tailor).
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const statusBox = document.getElementById('status');
  const statusText = document.getElementById('status-text');
  const progress = document.getElementById('progress');
  const dataFolder = '/data';
  const page = (window.tailor = { exitCode: null, persisted: 0, started: false, log: [] });

  // The game's arguments: its own data folder; a test adds ?script=URL (fetched into the file system),
  // ?scene=NAME and ?size=WxH (a fixed drawing size, for comparing pictures).
  const args = ['--data-dir', dataFolder, '--content-url', new URL('remote/', location.href).href];
  if (params.get('scene')) args.push('--scene', params.get('scene'));
  if (params.get('size')) args.push('--size', params.get('size'));
  if (params.get('script')) args.push('--script', '/tmp/script.txt', '--shots', '/tmp/shots');
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  if (params.get('fixeddt')) args.push('--fixed-dt', params.get('fixeddt'));

  // Saving the data folder: at most one copy under way; changes meanwhile start another after it.
  let saving = false, again = false;
  function persist() {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, (err) => {
      saving = false;
      if (err) console.warn('tailor: cannot save the data: ' + err);
      else page.persisted++;
      if (again) { again = false; persist(); }
    });
  }
  let timer = 0;
  function persistSoon() {
    clearTimeout(timer);
    timer = setTimeout(persist, 250);
  }
  window.addEventListener('pagehide', persist);
  document.addEventListener('visibilitychange', () => { if (document.hidden) persist(); });

  // Sound may start only after a gesture: resume the audio context at the first tap or key.
  function unlockAudio() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  for (const e of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(e, unlockAudio, true);

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      ENV.TAILOR_CONTENT_DIR = '/content/';
      ENV.SDL_VIDEODRIVER = 'emscripten'; // the page's canvas is the game's display
      FS.mkdir(dataFolder);
      FS.mount(IDBFS, {}, dataFolder);
      addRunDependency('tailor-data');
      FS.syncfs(true, (err) => {
        if (err) console.warn('tailor: cannot read the saved data: ' + err);
        removeRunDependency('tailor-data');
      });
      const script = params.get('script');
      if (script) {
        addRunDependency('tailor-script');
        fetch(script).then((r) => r.text()).then((text) => {
          FS.writeFile('/tmp/script.txt', text);
          removeRunDependency('tailor-script');
        });
      }
    }],
    onRuntimeInitialized: function () { page.started = true; statusBox.style.display = 'none'; },
    setStatus: function (text) {
      const m = text.match(/\((\d+(\.\d+)?)\/(\d+)\)/);
      if (m) { progress.value = parseInt(m[1]) / parseInt(m[3]); }
      statusText.textContent = text ? text.replace(/\(.*\)/, '') : '';
    },
    print: function (text) { page.log.push(text); console.log(text); },
    printErr: function (text) { page.log.push(text); console.warn(text); },
    tailorPersistSoon: persistSoon,
    onTailorExit: function (code) { page.exitCode = code; persist(); },
    // A test reads a screenshot the script wrote into the file system.
    readFile: function (path) { return FS.readFile(path); },
  };
})();
