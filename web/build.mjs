// Bundles the page into dist/: the served files, and zorvel.html with
// everything inlined so it opens from a file with no server.
import { build } from "esbuild";
import { copyFile, mkdir, readdir, readFile, writeFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, "..");
const dist = join(here, "dist");
const wasmDir = process.env.ZORVEL_WASM_DIR ?? join(root, "build-wasm");

async function bundle(entry) {
  const result = await build({
    entryPoints: [join(here, "src", entry)],
    bundle: true,
    format: "iife",
    target: "es2020",
    minify: true,
    write: false,
    legalComments: "none",
  });
  return result.outputFiles[0].text;
}

async function need(path) {
  if (!existsSync(path)) throw new Error(`${path} mangler: byg først WebAssembly-modulet (bash scripts/web-build.sh)`);
  return path;
}

// A script's text inside <script>: only "</script" could end it early.
const inlineScript = (text) => text.replace(/<\/(script)/gi, "<\\/$1");

await mkdir(dist, { recursive: true });
const app = await bundle("app.ts");
const worker = await bundle("worker.ts");
await writeFile(join(dist, "app.js"), app);
await writeFile(join(dist, "worker.js"), worker);

const statics = await readdir(join(here, "static"));
for (const name of statics) await copyFile(join(here, "static", name), join(dist, name));
await copyFile(join(root, "packaging", "icons", "dk.zorvel.Zorvel-256.png"), join(dist, "zorvel.png"));
await copyFile(join(root, "packaging", "icons", "dk.zorvel.Zorvel-48.png"), join(dist, "zorvel-48.png"));
await copyFile(join(root, "packaging", "icons", "dk.zorvel.Zorvel.svg"), join(dist, "zorvel.svg"));
await copyFile(join(root, "packaging", "icons", "dk.zorvel.Zorvel-128.png"), join(dist, "zorvel-128.png"));
await copyFile(join(root, "assets", "Zorvel123.html"), join(dist, "Zorvel123.html"));
await copyFile(await need(join(wasmDir, "zorvel.js")), join(dist, "zorvel.js"));
await copyFile(await need(join(wasmDir, "zorvel.wasm")), join(dist, "zorvel.wasm"));

// The service worker caches every file of the served page; its cache name
// changes with the build, so a new build replaces the old files.
const served = (await readdir(dist)).filter((n) => n !== "sw.js" && n !== "zorvel.html").sort();
const sw = await readFile(join(here, "static", "sw.js"), "utf8");
const version = String(Date.now());
await writeFile(
  join(dist, "sw.js"),
  sw.replace("__ZORVEL_FILES__", JSON.stringify(["./", ...served])).replace("__ZORVEL_VERSION__", version),
);

// One file: the module with its wasm inlined, the style, the page's script,
// and the worker's source (module + worker) for a Blob worker.
const single = await readFile(await need(join(wasmDir, "single", "zorvel.js")), "utf8");
const css = await readFile(join(here, "static", "styles.css"), "utf8");
const icon = (await readFile(join(dist, "zorvel-48.png"))).toString("base64");
let html = await readFile(join(here, "static", "index.html"), "utf8");
html = html
  .replace(/<link rel="manifest"[^>]*>\n/, "")
  .replace(/<link rel="icon"[^>]*>/, `<link rel="icon" href="data:image/png;base64,${icon}">`)
  .replace(/<link rel="stylesheet"[^>]*>/, () => `<style>\n${css}</style>`)
  .replace(/<!--zorvel:module-->[\s\S]*<!--\/zorvel:module-->/, () => `<script>${inlineScript(single)}</script>`)
  .replace(
    /<script src="app.js"><\/script>/,
    () =>
      `<script type="text/plain" id="workerSource">${inlineScript(single + "\n" + worker)}</script>\n` +
      `<script>${inlineScript(app)}</script>`,
  );
await writeFile(join(dist, "zorvel.html"), html);
console.log(`dist/: ${served.length + 2} filer, zorvel.html ${Math.round(html.length / 1024)} kB`);
