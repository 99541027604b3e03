// Lesson files both ways, a damaged file, a drop, the export and the
// question before the page is closed with unsaved work.
import assert from "node:assert/strict";
import { mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chooseModel, polled, closedDialog, hooks, menuItem, newRun, noErrors, openDialog, openPage, runCount, text, textPage } from "./page.mjs";

// A stand-in for the browser's save dialog that keeps what the page writes.
async function fakeSavePicker(page) {
  await page.evaluateOnNewDocument(() => {
    window.savedFiles = [];
    window.showSaveFilePicker = async (options) => {
      const file = { name: options.suggestedName, chunks: [], opened: 0 };
      window.savedFiles.push(file);
      return {
        name: options.suggestedName,
        // A new writable starts the file afresh, as the browser's does.
        createWritable: async () => {
          file.chunks = [];
          file.opened += 1;
          return {
            write: async (data) => {
              const bytes = typeof data === "string" ? new TextEncoder().encode(data) : new Uint8Array(data);
              file.chunks.push(...bytes);
            },
            close: async () => undefined,
          };
        },
      };
    };
  });
}

async function withoutSavePicker(page) {
  await page.evaluateOnNewDocument(() => {
    delete window.showSaveFilePicker;
    window.showSaveFilePicker = undefined;
  });
}

async function downloadsTo(context) {
  const dir = await mkdtemp(join(tmpdir(), "zorvel-downloads-"));
  const cdp = await context.browser().target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dir, browserContextId: context.id, eventsEnabled: true });
  return dir;
}

async function downloaded(dir, timeout = 10000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    const names = (await readdir(dir)).filter((n) => !n.endsWith(".crdownload"));
    if (names.length > 0) return { name: names[0], bytes: await readFile(join(dir, names[0])) };
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`nothing downloaded into ${dir}`);
}

async function openThroughChooser(page, path) {
  // "Åbn ..." is the first item of "Filer".
  const [chooser] = await Promise.all([page.waitForFileChooser(), menuItem(page, "f", "Enter")]);
  await chooser.accept([path]);
}

export default [
  {
    name: "Gem som downloads the lesson; opened in a new page it shows the same and Fortsæt draws the same",
    async run({ context, server }) {
      const dir = await downloadsTo(context);
      const page = await openPage(context, server.url, { before: withoutSavePicker });
      try {
        await chooseModel(page, 1, { box: 40, red: 12, draw: 10 });
        await newRun(page, 250);
        await menuItem(page, "k", "v"); // Detaljeret oversigt
        const lines = await hooks(page, "pageLines");
        await menuItem(page, "f", "s");
        const file = await downloaded(dir);
        assert.match(file.name, /\.zorvel$/);
        assert.match(await page.evaluate(() => document.title), new RegExp(file.name.replace(/[.()]/g, "\\$&")));

        const other = await openPage(context, server.url);
        await openThroughChooser(other, join(dir, file.name));
        await other.waitForFunction(() => window.zorvelTest.outcomes().length === 250);
        assert.equal(await text(other, "#modelLabel"), await text(page, "#modelLabel"));
        assert.deepEqual(await hooks(other, "pageLines"), lines, "the saved view opens as it was saved");
        assert.equal(await other.$eval('#toolbar button[data-action="atMost"]', (e) => e.disabled), false);

        for (const p of [page, other]) {
          await p.bringToFront();
          await p.click('#toolbar .group > button[data-action="continue"]');
          await runCount(p, 100);
        }
        assert.deepEqual(await hooks(other, "outcomes"), await hooks(page, "outcomes"), "both continue with the same 100 experiments");
        noErrors(page);
        noErrors(other);
      } finally {
        await rm(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: "Gem som through the browser's save dialog writes the core's text under the core's name; Gem writes there again",
    async run({ context, server }) {
      const fresh = polled(await context.newPage());
      await fakeSavePicker(fresh);
      await fresh.goto(server.url);
      await fresh.waitForFunction(() => document.body.dataset.ready === "true");
      fresh.errors = [];
      await chooseModel(fresh, 2, { box: 60, red: 4 });
      await newRun(fresh, 80);
      await menuItem(fresh, "f", "s");
      await fresh.waitForFunction(() => window.savedFiles.length === 1 && window.savedFiles[0].chunks.length > 0);
      const saved = await fresh.evaluate(() => ({ name: window.savedFiles[0].name, text: new TextDecoder().decode(new Uint8Array(window.savedFiles[0].chunks)) }));
      assert.equal(saved.text, await hooks(fresh, "saveText"));
      assert.match(saved.name, /zorvel2.*\.zorvel$/);
      assert.equal(await fresh.evaluate(() => document.title), `Zorvel123 - ${saved.name}`, "the title names the file saved");
      // "Gem" now writes to the same file without asking.
      await fresh.click('#toolbar .group > button[data-action="continue"]');
      await runCount(fresh, 20);
      await menuItem(fresh, "f", "g");
      await fresh.waitForFunction(() => window.savedFiles.length === 1 && window.savedFiles[0].opened === 2 && window.savedFiles[0].chunks.length > 0);
      const again = await fresh.evaluate(() => new TextDecoder().decode(new Uint8Array(window.savedFiles[0].chunks)));
      assert.equal(again, await hooks(fresh, "saveText"), "Gem wrote the lesson as it is now");
      assert.equal(JSON.parse(again).series.outcomes.length, 100);
    },
  },
  {
    name: "damaged lesson files are refused with the core's Danish message naming the file, the lesson stays",
    async run({ context, server }) {
      const dir = await mkdtemp(join(tmpdir(), "zorvel-damaged-"));
      try {
        const page = await openPage(context, server.url);
        await chooseModel(page, 1, { box: 20, red: 5, draw: 4 });
        await newRun(page, 50);
        const before = { outcomes: await hooks(page, "outcomes"), label: await text(page, "#modelLabel"), lines: await textPage(page) };
        const good = JSON.parse(await hooks(page, "saveText"));
        const cases = [
          { name: "ikke-json.zorvel", body: "dette er ikke en lektion" },
          { name: "afbrudt.zorvel", body: JSON.stringify(good).slice(0, 60) },
          { name: "forkert-udfald.zorvel", body: JSON.stringify({ ...good, series: { ...good.series, outcomes: [1, 2, 99] } }) },
          { name: "tom.zorvel", body: "" },
          { name: "latin1.zorvel", body: Buffer.from(JSON.stringify({ ...good, heading: "Rød" }).replace("Rød", "R\u00f8d"), "latin1") },
        ];
        for (const c of cases) {
          await writeFile(join(dir, c.name), c.body);
          await openThroughChooser(page, join(dir, c.name));
          await openDialog(page, "messageDialog");
          const message = await text(page, "#messageText");
          assert.ok(message.includes(c.name), `${c.name}: the message names the file: ${message}`);
          assert.match(message, /^Lektionen /, c.name);
          assert.equal(await text(page, "#messageCaption"), "Zorvel");
          await page.keyboard.press("Enter");
          await closedDialog(page, "messageDialog");
          assert.deepEqual(await hooks(page, "outcomes"), before.outcomes, `${c.name}: the series stays`);
          assert.equal(await text(page, "#modelLabel"), before.label);
          assert.deepEqual(await textPage(page), before.lines);
        }
        noErrors(page);
      } finally {
        await rm(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: "a lesson dropped on the page opens",
    async run({ context, server }) {
      const source = await openPage(context, server.url);
      await chooseModel(source, 3, { box: 30, red: 3 });
      await newRun(source, 40);
      const lesson = await hooks(source, "saveText");
      const page = await openPage(context, server.url);
      await page.evaluate((body) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([body], "slæbt.zorvel"));
        const target = document.getElementById("results");
        for (const type of ["dragenter", "dragover", "drop"])
          target.dispatchEvent(new DragEvent(type, { bubbles: true, cancelable: true, dataTransfer: transfer }));
      }, lesson);
      await page.waitForFunction(() => window.zorvelTest.outcomes().length === 40);
      assert.deepEqual(await hooks(page, "outcomes"), await hooks(source, "outcomes"));
      assert.equal(await text(page, "#modelLabel"), await text(source, "#modelLabel"));
      assert.match(await page.evaluate(() => document.title), /slæbt\.zorvel/);
      noErrors(page);
    },
  },
  {
    name: "export: the series and the frequency table as the core's bytes, by download and by the save dialog",
    async run({ context, server }) {
      const dir = await downloadsTo(context);
      try {
        const page = await openPage(context, server.url, { before: withoutSavePicker });
        await chooseModel(page, 1, { box: 100, red: 33, draw: 9 });
        await newRun(page, 120);
        await menuItem(page, "f", "e");
        await openDialog(page, "exportDialog");
        // Its cancel reads as every other dialog's does.
        assert.equal(await text(page, "#exportCancel"), "Fortryd");
        await page.keyboard.press("Enter");
        const file = await downloaded(dir);
        assert.deepEqual([...file.bytes], await hooks(page, "exportCsv", "series"));
        assert.match(file.name, /\.csv$/);

        const picker = polled(await context.newPage());
        await fakeSavePicker(picker);
        await picker.goto(server.url);
        await picker.waitForFunction(() => document.body.dataset.ready === "true");
        await picker.evaluate((t) => window.zorvelTest.openText(t, "eksport.zorvel"), await hooks(page, "saveText"));
        await menuItem(picker, "f", "e");
        await openDialog(picker, "exportDialog");
        await picker.click('#exportDialog input[value="frequencyTable"]');
        await picker.click("#exportOk");
        await picker.waitForFunction(() => window.savedFiles.length === 1 && window.savedFiles[0].chunks.length > 0);
        const table = await picker.evaluate(() => window.savedFiles[0].chunks);
        assert.deepEqual(table, await hooks(picker, "exportCsv", "frequencyTable"));
        assert.notDeepEqual(table, [...file.bytes]);
        noErrors(page);
      } finally {
        await rm(dir, { recursive: true, force: true });
      }
    },
  },
  {
    name: "closing the page with unsaved work asks first; a fresh page closes without asking",
    async run({ context, server }) {
      const ask = async (page) => {
        let asked = false;
        page.on("dialog", async (d) => {
          if (d.type() === "beforeunload") asked = true;
          await d.dismiss();
        });
        await page.close({ runBeforeUnload: true });
        await new Promise((r) => setTimeout(r, 300));
        return asked;
      };
      const fresh = await openPage(context, server.url);
      await fresh.click("#textPage");
      assert.equal(await ask(fresh), false, "nothing to lose");
      const worked = await openPage(context, server.url);
      await chooseModel(worked, 1, { box: 10, red: 2, draw: 3 });
      await newRun(worked, 10);
      assert.equal(await ask(worked), true, "a series not saved");
    },
  },
];
