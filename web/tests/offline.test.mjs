// A real web program: offline once opened, and the one-file page that opens
// from a folder with no server at all.
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { join } from "node:path";
import { chooseModel, hooks, newRun, noErrors, openPage, text } from "./page.mjs";

export default [
  {
    name: "offline: after the first opening the page, its module and its worker come from the service worker",
    async run({ context, dist, startServer }) {
      const own = await startServer(dist);
      let stopped = false;
      try {
        const page = await openPage(context, own.url);
        await page.evaluate(async () => {
          await navigator.serviceWorker.ready;
        });
        // The first opening may end before the worker claims the page.
        if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) {
          await page.reload({ waitUntil: "load" });
          await page.waitForFunction(() => document.body.dataset.ready === "true");
        }
        assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true, "the page is controlled");
        await own.stop();
        stopped = true;
        page.errors.length = 0;
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 20000 });
        const cached = await page.evaluate(async () => (await (await caches.keys()).length) > 0);
        assert.equal(cached, true);
        await chooseModel(page, 1, { box: 50, red: 10, draw: 5 });
        await newRun(page, 200);
        assert.equal((await hooks(page, "outcomes")).length, 200, "a batch runs in the worker offline");
        assert.equal(await text(page, "#modelLabel"), "Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(50,10,5,nej)");
        // The served manifest names the icon and the lesson files it opens.
        const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
        assert.ok(manifest.icons.some((i) => i.sizes === "256x256"));
        assert.deepEqual(Object.values(manifest.file_handlers[0].accept)[0], [".zorvel"]);
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        // The test's own context is an incognito one, which installs nothing.
        const errors = installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito");
        assert.deepEqual(errors, [], "the browser can install the page as an app");
        noErrors(page);
      } finally {
        if (!stopped) await own.stop();
      }
    },
  },
  {
    name: "zorvel.html opens from a file with no server and runs a batch in its inlined worker",
    async run({ context, dist }) {
      const page = await openPage(context, pathToFileURL(join(dist, "zorvel.html")).href);
      const external = await page.evaluate(() =>
        [...document.querySelectorAll("script[src], link[rel=stylesheet]")].map((e) => e.getAttribute("src") ?? e.getAttribute("href")),
      );
      assert.deepEqual(external, [], "nothing is loaded from beside the file");
      await chooseModel(page, 2, { box: 100, red: 7 });
      await newRun(page, 300);
      assert.equal((await hooks(page, "outcomes")).length, 300);
      noErrors(page);
    },
  },
];
