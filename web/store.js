// The store's folder, /data, kept in the browser's IndexedDB: loaded before
// the game begins; the game writes it back after each commit (src/web/BrowserStore).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("store");
  FS.syncfs(true, function (error) {
    if (error) console.warn("sneakout: the browser keeps no store (" + error + "); this game is not kept");
    removeRunDependency("store");
  });
});
