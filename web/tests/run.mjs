// The page's browser tests: a static server for web/dist, Debian's chromium
// through puppeteer-core, every test in its own browser context.
//   node web/tests/run.mjs [name filter]
// ZORVEL_WEB_EXPECTED=<dir> adds the comparison with the core's own lines.
import { mkdtemp, rm } from "node:fs/promises";
import { existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { startServer } from "./server.mjs";
import mainTests from "./main.test.mjs";
import fileTests from "./files.test.mjs";
import offlineTests from "./offline.test.mjs";
import differentialTests from "./differential.test.mjs";
import looksTests from "./looks.test.mjs";
import statisticsTests from "./statistics.test.mjs";
import intervalTests from "./interval.test.mjs";
import theoryTests from "./theory.test.mjs";
import coverageTests from "./coverage.test.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const dist = join(here, "..", "dist");
if (!existsSync(join(dist, "index.html")) || !existsSync(join(dist, "zorvel.wasm"))) {
  console.error(`web/dist/ is not built (${dist}): run bash scripts/web-build.sh first`);
  console.log("0 passed, 1 failed");
  process.exit(1);
}

const filter = process.argv[2] ?? "";
const all = [...mainTests, ...fileTests, ...offlineTests, ...differentialTests, ...looksTests, ...theoryTests, ...statisticsTests, ...intervalTests, ...coverageTests].filter((t) =>
  t.name.includes(filter),
);

const profile = await mkdtemp(join(tmpdir(), "zorvel-chromium-"));
const args = [
  "--headless=new",
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  `--user-data-dir=${profile}`,
];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args,
  protocolTimeout: 120000,
});

let passed = 0;
let failed = 0;
const server = await startServer(dist);
try {
  for (const test of all) {
    const context = await browser.createBrowserContext();
    const started = Date.now();
    try {
      // Each test gets the server (it may stop it) and a context of its own.
      await test.run({ context, server, browser, dist, startServer });
      passed += 1;
      console.log(`ok   ${test.name} (${Date.now() - started} ms)`);
    } catch (error) {
      failed += 1;
      console.log(`FAIL ${test.name}\n     ${String(error?.stack ?? error).split("\n").join("\n     ")}`);
    } finally {
      await context.close().catch(() => undefined);
    }
  }
} finally {
  await server.stop().catch(() => undefined);
  await browser.close();
  await rm(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
