// The browser version's smoke test: Debian's headless Chromium (through puppeteer-core, which downloads no
// browser) opens the page served by web/serve.py, the game plays web/smoke_script.txt (home, choose child,
// shop, choose model, measuring) one script step a frame, and its screenshots are compared with the desktop
// build's screenshots of the same script. Then the page is closed and opened again, and a second script
// checks that the preferences and a file in the data folder survived.
//
//     node web/smoke_test.mjs SITE DESKTOP_SHOTS OUT
// Exit code 0 when everything passed; the browser's screenshots and a report go to OUT.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const [site, desktopShots, out] = process.argv.slice(2);
if (!site || !desktopShots || !out) {
  console.error('usage: node web/smoke_test.mjs SITE DESKTOP_SHOTS OUT');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
fs.mkdirSync(out, { recursive: true });
for (const file of ['smoke_script.txt', 'reload_script.txt']) fs.copyFileSync(path.join(here, file), path.join(site, file));

// Pictures may differ a little between the two software renderers (Mesa's llvmpipe and Chromium's
// SwiftShader): the mean difference per channel and the share of clearly different pixels stay small.
const kMaxMeanDifference = 6; // of 255
const kMaxDifferentShare = 0.03; // pixels off by more than 48 in some channel

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(here, 'serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (chunk) => {
      const m = String(chunk).match(/127\.0\.0\.1:(\d+)/);
      if (m) resolve({ server, port: Number(m[1]) });
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

async function runScript(browser, base, script, timeoutMs) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));
  const started = Date.now();
  await page.goto(`${base}/index.html?script=${script}&size=1280x720&fixeddt=0.0166667&seed=7`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.tailor && window.tailor.started, { timeout: 120000 });
  const firstFrameMs = Date.now() - started;
  await page.waitForFunction(() => window.tailor.exitCode !== null, { timeout: timeoutMs, polling: 500 });
  const exitCode = await page.evaluate(() => window.tailor.exitCode);
  // The data folder is saved after the last write: wait for the copy to end before closing.
  await page.waitForFunction(() => window.tailor.persisted > 0, { timeout: 30000 }).catch(() => {});
  return { page, log, exitCode, firstFrameMs, seconds: (Date.now() - started) / 1000 };
}

/// Compares two PNGs (base64) in the page: decoded by the browser, drawn on a 2D canvas, read back.
async function compare(page, a, b) {
  return page.evaluate(async (a, b) => {
    const decode = async (b64) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height)
      return { error: `sizes differ: ${x.width}x${x.height} and ${y.width}x${y.height}` };
    let sum = 0, different = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(x.data[i + c] - y.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 48) ++different;
    }
    const pixels = x.width * x.height;
    return { mean: sum / (pixels * 3), differentShare: different / pixels };
  }, a, b);
}

const failures = [];
const report = [];
const { server, port } = await startServer();
const base = `http://127.0.0.1:${port}`;
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: 'new',
  userDataDir: path.join(out, 'profile'), // kept between the two visits: the page's storage lives here
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--autoplay-policy=no-user-gesture-required'],
});
try {
  const smoke = await runScript(browser, base, 'smoke_script.txt', 15 * 60 * 1000);
  report.push(`smoke run: exit ${smoke.exitCode} in ${smoke.seconds.toFixed(1)} s (first frame after ${smoke.firstFrameMs} ms)`);
  fs.writeFileSync(path.join(out, 'smoke.log'), smoke.log.join('\n') + '\n');
  if (smoke.exitCode !== 0) failures.push('the smoke script failed: ' + smoke.log.filter((l) => /^\d+: /.test(l)).join('; '));
  const shots = await smoke.page.evaluate(() =>
    FS.readdir('/tmp/shots').filter((n) => n.startsWith('web_') && n.endsWith('.png')));
  if (shots.length === 0) failures.push('the browser wrote no screenshots');
  for (const name of shots.sort()) {
    const b64 = await smoke.page.evaluate((n) => {
      const bytes = FS.readFile('/tmp/shots/' + n);
      let s = '';
      for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(s);
    }, name);
    fs.writeFileSync(path.join(out, name), Buffer.from(b64, 'base64'));
    const desktop = path.join(desktopShots, name);
    if (!fs.existsSync(desktop)) {
      failures.push(`${name}: no desktop screenshot to compare with`);
      continue;
    }
    const r = await compare(smoke.page, b64, fs.readFileSync(desktop).toString('base64'));
    report.push(`${name}: ${r.error || `mean difference ${r.mean.toFixed(2)}, ${(100 * r.differentShare).toFixed(2)}% different`}`);
    if (r.error || r.mean > kMaxMeanDifference || r.differentShare > kMaxDifferentShare)
      failures.push(`${name} differs from the desktop's: ${r.error || r.mean.toFixed(2)}`);
  }
  // A file of the player's in the data folder, written now: it must be there after the page is opened again.
  await smoke.page.evaluate(() => {
    FS.mkdirTree('/data/web_keep');
    FS.writeFile('/data/web_keep/kept.txt', 'kept');
    return new Promise((resolve) => FS.syncfs(false, resolve));
  });
  await smoke.page.close();

  const again = await runScript(browser, base, 'reload_script.txt', 5 * 60 * 1000);
  fs.writeFileSync(path.join(out, 'reload.log'), again.log.join('\n') + '\n');
  report.push(`reload run: exit ${again.exitCode} in ${again.seconds.toFixed(1)} s`);
  if (again.exitCode !== 0) failures.push('after reopening the page: ' + again.log.filter((l) => /^\d+: /.test(l)).join('; '));
  await again.page.close();
} catch (e) {
  failures.push(String(e));
} finally {
  await browser.close();
  server.kill();
}
report.push(failures.length ? 'FAILED:\n  ' + failures.join('\n  ') : 'web test passed');
fs.writeFileSync(path.join(out, 'report.txt'), report.join('\n') + '\n');
console.log(report.join('\n'));
process.exit(failures.length ? 1 : 0);
