// The main window driven by keyboard and mouse: a model, runs, views, the
// reading line, a trial run, "Mindst/Højst x" and the heading.
import assert from "node:assert/strict";
import {
  alt,
  batchesDone,
  chooseModel,
  eventually,
  closedDialog,
  coreTextPage,
  enabled,
  focused,
  hooks,
  menuItem,
  newRun,
  noErrors,
  openDialog,
  openPage,
  runCount,
  text,
  textPage,
  waitForBatch,
} from "./page.mjs";

const button = (action) => `#toolbar .group > button[data-action="${action}"]`;
const item = (action) => `#menubar [role="menu"] > button[data-action="${action}"]`;
const top = (menu) => `#menubar > .menu[data-menu="${menu}"] > button`;

async function commandStates(page) {
  return page.evaluate(() => {
    const s = {};
    for (const b of document.querySelectorAll("#toolbar .group > button")) s[`button ${b.dataset.action}`] = !b.disabled;
    for (const b of document.querySelectorAll("#menubar > .menu > button")) s[`menu ${b.parentElement.dataset.menu}`] = !b.disabled;
    for (const b of document.querySelectorAll('#menubar [role="menu"] > button')) s[`item ${b.dataset.action}`] = !b.disabled;
    return s;
  });
}

function assertStates(states, expected, when) {
  for (const [name, on] of Object.entries(expected)) assert.equal(states[name], on, `${when}: ${name} should be ${on ? "on" : "off"}`);
}

export default [
  {
    name: "start: the label asks for a model and only the model and file commands are on",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      assert.equal(await text(page, "#modelLabel"), "Vælg en model.");
      assertStates(
        await commandStates(page),
        {
          "menu file": true,
          "menu model": true,
          "menu trial": false,
          "menu run": false,
          "button newRun": false,
          "button continue": false,
          "button print": false,
          "button heading": true,
          "button results": false,
          "item open": true,
          "item save": false,
          "item saveAs": false,
        },
        "at start",
      );
      noErrors(page);
    },
  },
  {
    name: "model by keyboard: the description, the label with the model code, the run commands on",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      const description = await chooseModel(page, 1, { box: 100, red: 10, draw: 20 });
      for (const line of ["Zorvel-Model Zorvel1(100,10,20,nej)", "20 kugler udtages", "Samme kugle kan ikke udtages flere gange."])
        assert.ok(description.includes(line), `the description says: ${line}`);
      assert.equal(await text(page, "#modelLabel"), "Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(100,10,20,nej)");
      assertStates(
        await commandStates(page),
        { "menu trial": true, "menu run": true, "button newRun": true, "button continue": false, "button repeat": false, "button seeModel": true, "item saveAs": true, "item save": false },
        "after a model",
      );
      // "Se modellen" shows the same description again.
      await page.click(button("seeModel"));
      await openDialog(page, "descriptionDialog");
      assert.equal(await text(page, "#descriptionText"), description);
      await page.keyboard.press("Escape");
      noErrors(page);
    },
  },
  {
    name: "model dialog: refused numbers answered by the core's message, the field emptied and focused",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await menuItem(page, "v", "2");
      await openDialog(page, "modelDialog");
      assert.equal(await page.$eval("#drawCountRow", (e) => e.hidden), true, "model 2 has no n field");
      const cases = [
        { name: "no balls", field: "ballCount", typed: "0", caption: "Fejl", message: " Tallet er ikke indenfor grænserne. " },
        { name: "too many balls", field: "ballCount", typed: "10001", caption: "Fejl", message: " Tallet er ikke indenfor grænserne. " },
      ];
      for (const c of cases) {
        await page.$eval(`#${c.field}`, (e) => (e.value = ""));
        await page.focus(`#${c.field}`);
        await page.keyboard.type(c.typed);
        await openDialog(page, "messageDialog");
        assert.equal(await text(page, "#messageCaption"), c.caption, c.name);
        assert.equal(await text(page, "#messageText"), c.message, c.name);
        await page.keyboard.press("Enter");
        await closedDialog(page, "messageDialog");
        await eventually(
          page,
          (id) => document.getElementById(id).value === "" && document.activeElement?.id === id,
          c.field,
          `${c.name}: the field is emptied and has the focus`,
        );
      }
      // Letters never reach a number field.
      await page.keyboard.type("4a,5");
      assert.equal(await page.$eval("#ballCount", (e) => e.value), "45");
      assert.equal(await enabled(page, "#modelOk"), false, "no red count yet");
      // Esc keeps the lesson without a model.
      await page.keyboard.press("Escape");
      await closedDialog(page, "modelDialog");
      await eventually(page, () => document.getElementById("modelLabel").textContent === "Vælg en model.", null, "the label asks for a model again");
      assert.equal(await enabled(page, top("run")), false);
      noErrors(page);
    },
  },
  {
    name: "new run, continue and repeat: counts, limits and the results list the core writes",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 1, { box: 100, red: 10, draw: 20 });
      await newRun(page, 500);
      assert.equal(await hooks(page, "outcomes").then((o) => o.length), 500);
      const lines = await hooks(page, "pageLines");
      assert.deepEqual(await textPage(page), await coreTextPage(page, lines), "the text page shows the core's results list");
      assert.equal(await hooks(page, "view").then((v) => v.page), "resultsList");
      assertStates(await commandStates(page), { "button continue": true, "button repeat": true, "button print": true, "item save": true, "item export": true }, "after a run");

      // "Fortsæt" from the menu offers what is left of the series.
      await menuItem(page, "k", "f");
      await openDialog(page, "countDialog");
      assert.equal(await text(page, "#countLabel"), "Antal eksperimenter (max: 1500):");
      await page.keyboard.type("1501");
      await openDialog(page, "messageDialog");
      assert.equal(await text(page, "#messageText"), " Tallet er ikke indenfor grænserne. ");
      assert.equal(await text(page, "#messageCaption"), "Fejl i antal eksperimenter");
      await page.keyboard.press("Enter");
      await closedDialog(page, "messageDialog");
      await eventually(page, () => document.activeElement?.id === "countField", null, "the count field has the focus");
      assert.equal(await page.$eval("#countField", (e) => e.value), "");
      const before = await hooks(page, "outcomes");
      const batches = await batchesDone(page);
      await page.keyboard.type("1500");
      await page.keyboard.press("Enter");
      await waitForBatch(page, batches);
      const after = await hooks(page, "outcomes");
      assert.equal(after.length, 2000);
      assert.deepEqual(after.slice(0, 500), before, "continuing keeps the series before it");
      assert.equal(await enabled(page, button("continue")), false, "a full series cannot continue");

      // "Gentag" draws as many again, into a new series.
      const beforeRepeat = await batchesDone(page);
      await page.click(button("repeat"));
      await waitForBatch(page, beforeRepeat);
      const repeated = await hooks(page, "outcomes");
      assert.equal(repeated.length, 2000);
      assert.notDeepEqual(repeated, after, "a repeat draws a new series");
      noErrors(page);
    },
  },
  {
    name: "Fortryd in the count dialog keeps the series and the page",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 2, { box: 50, red: 5 });
      await newRun(page, 100);
      const lines = await textPage(page);
      await page.click(button("newRun"));
      await openDialog(page, "countDialog");
      await page.keyboard.type("7");
      await page.keyboard.press("Escape");
      await closedDialog(page, "countDialog");
      await new Promise((r) => setTimeout(r, 200));
      assert.equal((await hooks(page, "outcomes")).length, 100);
      assert.deepEqual(await textPage(page), lines);
      noErrors(page);
    },
  },
  {
    name: "Afbryd stops a long batch in the worker, keeps what was drawn, and the page answers meanwhile",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 3, { box: 10000, red: 10000, canDrawAgain: true });
      const batches = await batchesDone(page);
      await page.click(button("newRun"));
      await openDialog(page, "countDialog");
      await page.keyboard.type("2000");
      await page.keyboard.press("Enter");
      await openDialog(page, "progressDialog");
      await page.waitForFunction(() => Number(document.getElementById("progressBar").value) >= 2, { timeout: 60000 });
      // The page goes on showing the worker's progress.
      const shown = await page.$eval("#progressBar", (b) => Number(b.value));
      await eventually(page, (v) => Number(document.getElementById("progressBar").value) > v, shown, "the gauge moves on", 20000);
      assert.match(await text(page, "#progressText"), /^\d+%$/);
      assertStates(await commandStates(page), { "menu file": false, "menu model": false, "button heading": false }, "during a batch");
      await page.keyboard.press("Enter"); // the focused "Afbryd"
      await waitForBatch(page, batches);
      const kept = (await hooks(page, "outcomes")).length;
      assert.ok(kept > 0 && kept < 2000, `a cancelled batch keeps part of the series (${kept})`);
      const lines = await hooks(page, "pageLines");
      assert.deepEqual(await textPage(page), await coreTextPage(page, lines));
      assert.equal(await enabled(page, button("continue")), true, "a cancelled batch may continue");
      assert.equal(await enabled(page, top("file")), true, "the commands are back after the batch");
      noErrors(page);
    },
  },
  {
    name: "every view: results list, grouped and detailed overview, bar chart",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      // Waiting for the first of 2 red among 300 gives more values than
      // the grouped overview has rows.
      await chooseModel(page, 2, { box: 300, red: 2 });
      await newRun(page, 300);
      const shown = async (name) => {
        const lines = await hooks(page, "pageLines");
        assert.ok(lines.length > 3, `${name} has lines`);
        assert.deepEqual(await textPage(page), await coreTextPage(page, lines), `${name} as the core writes it`);
        return lines;
      };
      // The tool button "Oversigter" opens its menu; keys choose.
      await page.click(button("overviews"));
      await page.waitForSelector("#overviewMenu:not([hidden])");
      await page.keyboard.press("Enter");
      const grouped = await shown("grouped overview");
      assert.equal(await enabled(page, button("atMost")), false, "Mindst/Højst x needs the detailed overview");
      await page.click(button("overviews"));
      await page.waitForSelector("#overviewMenu:not([hidden])");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
      const detailed = await shown("detailed overview");
      assert.notDeepEqual(detailed, grouped);
      assert.equal(await enabled(page, button("atMost")), true);
      await menuItem(page, "k", "r");
      const list = await shown("results list");
      assert.notDeepEqual(list, detailed);
      // The overview from the menu keeps the kind chosen last.
      await menuItem(page, "k", "o");
      assert.deepEqual(await hooks(page, "pageLines"), detailed);
      await menuItem(page, "k", "r");
      await menuItem(page, "k", "v");
      assert.deepEqual(await hooks(page, "pageLines"), detailed, "Detaljeret oversigt from the menu");

      await page.click(button("barChart"));
      assert.equal(await page.$eval("#drawingPage", (e) => e.hidden), false);
      assert.equal(await page.$eval("#textPage", (e) => e.hidden), true);
      const ops = JSON.parse(await hooks(page, "drawingJson"));
      assert.ok(ops.some((o) => o.op === "fillRect" || o.op === "rectangle"), "the chart has bars");
      assert.ok(ops.some((o) => o.op === "textOut"), "the chart has its numbers");
      // A finished batch keeps the chart on show.
      await page.click(button("continue"));
      await runCount(page, 100);
      assert.equal(await hooks(page, "view").then((v) => v.chartShown), true);
      assert.equal(await page.$eval("#drawingPage", (e) => e.hidden), false);
      noErrors(page);
    },
  },
  {
    name: "reading line: keys and the mouse move it with the inverting pen, and it erases itself",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 1, { box: 100, red: 50, draw: 20 });
      await newRun(page, 500);
      await page.click(button("barChart"));
      const pixels = () =>
        page.evaluate(() => {
          const c = document.getElementById("picture");
          return c.toDataURL();
        });
      const plain = await pixels();
      await page.focus("#picture");
      await page.keyboard.press("ArrowUp");
      const moved = await pixels();
      assert.notEqual(moved, plain, "the reading line shows after a key");
      await page.keyboard.press("ArrowDown");
      assert.equal(await pixels(), plain, "back at rest the chart is as it was");
      // A click in the chart sets the line where the mouse is.
      const box = await page.$eval("#picture", (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      });
      await page.mouse.click(box.x, box.y);
      assert.notEqual(await pixels(), plain, "a click places the reading line");
      noErrors(page);
    },
  },
  {
    name: "trial run: the balls as a picture for model 1, the text for model 3; views off until a run",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 1, { box: 30, red: 10, draw: 12 });
      await alt(page, "p");
      await page.waitForFunction(() => !document.getElementById("drawingPage").hidden);
      const ops = JSON.parse(await hooks(page, "drawingJson"));
      assert.ok(ops.length > 12, "the picture draws every ball");
      assert.equal(await hooks(page, "view").then((v) => v.trialShown), true);
      assertStates(await commandStates(page), { "button results": false, "button continue": false, "button print": true }, "after a trial");

      await chooseModel(page, 3, { box: 30, red: 3 });
      await alt(page, "p");
      await page.waitForFunction(() => !document.getElementById("textPage").hidden && document.getElementById("textPage").textContent.length > 0);
      const lines = await hooks(page, "pageLines");
      assert.deepEqual(await textPage(page), await coreTextPage(page, lines));
      noErrors(page);
    },
  },
  {
    name: "Mindst/Højst x: refused x, then the estimate shown and added to the overview",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 1, { box: 100, red: 30, draw: 10 });
      await newRun(page, 400);
      await page.click(button("overviews"));
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
      const before = await hooks(page, "pageLines");
      await page.click(button("atMost"));
      await openDialog(page, "atMostDialog");
      await page.keyboard.type("3");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => document.getElementById("atMostLine").textContent !== "Resultatet: ");
      const atMost = await text(page, "#atMostLine");
      assert.match(atMost, /^Resultatet: \S/);
      const after = await hooks(page, "pageLines");
      assert.ok(after.length > before.length, "the estimate is added to the page");
      assert.deepEqual(after.slice(0, before.length), before);
      await page.keyboard.press("Escape");
      await closedDialog(page, "atMostDialog");
      assert.deepEqual(await textPage(page), await coreTextPage(page, after));
      noErrors(page);
    },
  },
  {
    name: "heading: OK keeps it, Fortryd gives back the heading the field held when opened",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      const open = async () => {
        await page.click(button("heading"));
        await openDialog(page, "headingDialog");
      };
      await open();
      await page.keyboard.type("2.g Matematik");
      await page.keyboard.press("Enter"); // to OK
      assert.equal(await focused(page), "headingOk");
      await page.keyboard.press("Enter");
      await closedDialog(page, "headingDialog");
      const first = await hooks(page, "saveText");
      assert.match(first, /2\.g Matematik/);
      await open();
      await page.$eval("#headingField", (e) => e.select());
      await page.keyboard.type("B");
      await page.click("#headingCancel");
      await closedDialog(page, "headingDialog");
      assert.match(await hooks(page, "saveText"), /2\.g Matematik/);
      assert.equal(await page.$eval("#headingField", (e) => e.value), "B", "the field keeps what was typed");
      await open();
      await page.click("#headingCancel");
      assert.match(await hooks(page, "saveText"), /"heading": "B"/, "Fortryd at once keeps what the field held when opened");
      noErrors(page);
    },
  },
  {
    name: "a whole lesson by keyboard alone: model, runs, views, trial, heading, save; every control named",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      // Every field and button has a name a screen reader reads.
      const unnamed = await page.evaluate(() =>
        [...document.querySelectorAll("button, input, textarea, canvas[tabindex]")]
          .filter((e) => {
            if (e.type === "file") return false;
            const labelled = e.labels?.length > 0 || e.getAttribute("aria-label") || e.getAttribute("aria-labelledby");
            return !labelled && e.textContent.trim() === "";
          })
          .map((e) => e.outerHTML.slice(0, 80)),
      );
      assert.deepEqual(unnamed, []);
      // Tab runs from the menu bar to the tool bar.
      await page.keyboard.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement.textContent), "Filer");
      await page.keyboard.press("F10");
      assert.equal(await page.evaluate(() => document.activeElement.textContent), "Filer");

      await chooseModel(page, 1, { box: 60, red: 20, draw: 10 });
      // Alt+K, N: "Ny kørsel".
      let before = await batchesDone(page);
      await menuItem(page, "k", "n");
      await openDialog(page, "countDialog");
      await page.keyboard.type("300");
      await page.keyboard.press("Enter");
      await waitForBatch(page, before);
      assert.equal((await hooks(page, "outcomes")).length, 300);
      for (const [key, page_] of [["o", "overview"], ["s", "barChart"], ["r", "resultsList"]]) {
        await menuItem(page, "k", key);
        await eventually(page, (p) => window.zorvelTest.view().page === p, page_, `Alt+K ${key} shows ${page_}`);
      }
      before = await batchesDone(page);
      await menuItem(page, "k", "f");
      await openDialog(page, "countDialog");
      await page.keyboard.type("50");
      await page.keyboard.press("Enter");
      await waitForBatch(page, before);
      assert.equal((await hooks(page, "outcomes")).length, 350);
      await menuItem(page, "k", "s");
      const rest = await hooks(page, "markerY");
      await page.keyboard.press("ArrowUp");
      await eventually(page, (y) => window.zorvelTest.markerY() !== y, rest, "the arrow key moves the reading line");
      await alt(page, "p");
      await eventually(page, () => window.zorvelTest.view().trialShown, null, "Alt+P shows a trial run");
      await menuItem(page, "f", "n");
      await openDialog(page, "headingDialog");
      await page.keyboard.type("Hold 3");
      await page.keyboard.press("Enter");
      await page.keyboard.press("Enter");
      await closedDialog(page, "headingDialog");
      assert.match(await hooks(page, "saveText"), /"heading": "Hold 3"/);
      // Esc closes a menu and gives the focus back to where it was.
      await alt(page, "k");
      await page.keyboard.press("Escape");
      assert.equal(await page.$$eval('[role="menu"]:not([hidden])', (m) => m.length), 0);
      noErrors(page);
    },
  },
  {
    name: "Egne resultater: the core reads the typed outcomes, continue is off, a new run asks before they go",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 1, { box: 30, red: 10, draw: 5 });
      await menuItem(page, "k", "e");
      await openDialog(page, "ownResultsDialog");
      assert.equal(await text(page, "#ownResultsModel"), "Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(30,10,5,nej)");
      await page.keyboard.type("1 2 9");
      await eventually(page, () => document.getElementById("ownResultsOk").disabled, null, "an outcome the model cannot give is refused");
      const refusal = await text(page, "#ownResultsReading");
      assert.ok(refusal.length > 0, "the reading says why");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("3 0 2");
      await eventually(page, () => !document.getElementById("ownResultsOk").disabled, null, "acceptable outcomes");
      await page.click("#ownResultsOk");
      await closedDialog(page, "ownResultsDialog");
      await eventually(page, () => window.zorvelTest.outcomes().length === 5, null, "the typed series is on show");
      assert.deepEqual(await hooks(page, "outcomes"), [1, 2, 3, 0, 2]);
      assert.match(await text(page, "#modelLabel"), /  \u2013 egne resultater$/);
      assert.equal(await enabled(page, button("continue")), false);
      assert.equal(await enabled(page, button("repeat")), false);
      const lines = await hooks(page, "pageLines");
      assert.deepEqual(await textPage(page), await coreTextPage(page, lines));
      // A new run would replace unsaved typed work: "Fortryd" keeps it.
      await page.click(button("newRun"));
      await openDialog(page, "saveQuestionDialog");
      assert.ok((await text(page, "#saveQuestionText")).length > 0);
      await page.click("#saveQuestionCancel");
      await closedDialog(page, "saveQuestionDialog");
      await new Promise((r) => setTimeout(r, 200));
      assert.equal(await page.$eval("#countDialog", (d) => d.open), false, "no count asked");
      assert.deepEqual(await hooks(page, "outcomes"), [1, 2, 3, 0, 2]);
      // "Kassér" lets the run go on.
      await page.click(button("newRun"));
      await openDialog(page, "saveQuestionDialog");
      await page.click("#saveQuestionDiscard");
      await runCount(page, 10);
      assert.equal((await hooks(page, "outcomes")).length, 10);
      assert.equal(await text(page, "#modelLabel"), "Zorvel 1: Hvor mange røde kugler udtages? Zorvel1(30,10,5,nej)");
      noErrors(page);
    },
  },
  {
    name: "copies: Rediger puts the overview and the results list on the clipboard, the tool button the chart's picture",
    async run({ context, server }) {
      await context.overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await openPage(context, server.url);
      await chooseModel(page, 2, { box: 40, red: 8 });
      await newRun(page, 60);
      const clipboardText = () => page.evaluate(() => navigator.clipboard.readText());
      // Rediger, then the first "Kopi ..." item: the overview.
      await alt(page, "r");
      await page.keyboard.press("Enter");
      await eventually(page, () => window.zorvelTest.lastCopy().length > 0, null, "the overview was copied");
      const copied = await hooks(page, "lastCopy");
      await menuItem(page, "k", "o");
      const overview = await hooks(page, "pageLines");
      const inCopy = overview.filter((l) => l.trim() !== "").every((l) => copied.includes(l));
      assert.ok(inCopy, "the copy holds the overview's lines");
      const onClipboard = await clipboardText();
      for (const line of overview.filter((l) => l.trim() !== "")) assert.ok(onClipboard.includes(line.trim()), `on the clipboard: ${line}`);
      // The second item: the results list.
      await alt(page, "r");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
      await eventually(page, (n) => JSON.stringify(window.zorvelTest.lastCopy()) !== n, JSON.stringify(copied), "the results list was copied");
      await menuItem(page, "k", "r");
      const list = await hooks(page, "pageLines");
      const listCopy = await hooks(page, "lastCopy");
      assert.ok(list.filter((l) => l.trim() !== "").every((l) => listCopy.includes(l)), "the copy holds the results list");
      // The tool button copies what is on show: the chart as a picture.
      await page.click(button("barChart"));
      await page.click(button("copy"));
      await eventually(page, () => window.zorvelTest.lastCopy().length === 0, null, "the chart was copied as a picture");
      const types = await page.evaluate(async () => (await navigator.clipboard.read()).flatMap((i) => i.types));
      assert.deepEqual(types, ["image/png"]);
      noErrors(page);
    },
  },
  {
    name: "model dialog: more balls drawn than the box holds warns after the delay, unless a ball may be drawn again",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await menuItem(page, "v", "1");
      await openDialog(page, "modelDialog");
      await page.keyboard.type("10");
      await page.keyboard.press("Tab");
      await page.keyboard.type("3");
      await page.keyboard.press("Tab");
      await page.keyboard.type("12");
      // Ticked at once: the warning that was counting down never comes.
      await page.click("#canDrawAgain");
      await new Promise((r) => setTimeout(r, 6000));
      assert.equal(await page.$eval("#messageDialog", (d) => d.open), false, "no warning with replacement");
      await page.click("#canDrawAgain");
      const started = Date.now();
      await openDialog(page, "messageDialog", 9000);
      const waited = Date.now() - started;
      assert.ok(waited > 3000, `the warning waits before it comes (${waited} ms)`);
      assert.equal(await text(page, "#messageCaption"), "Bemærk");
      const warning = await page.evaluate(() => document.getElementById("messageText").textContent);
      assert.ok(warning.length > 10, "the core's warning text");
      await page.keyboard.press("Enter");
      await closedDialog(page, "messageDialog");
      // Without replacement 12 of 10 cannot be drawn: OK waits for the tick.
      assert.equal(await enabled(page, "#modelOk"), false);
      await page.click("#canDrawAgain");
      await eventually(page, () => !document.getElementById("modelOk").disabled, null, "OK is on with replacement");
      await page.click("#modelOk");
      await openDialog(page, "descriptionDialog");
      noErrors(page);
    },
  },
  {
    name: "help: F1 and Hjælp, Vejledning open the guide; Om programmet shows the version",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      for (const open of [() => page.keyboard.press("F1"), () => menuItem(page, "h", "v")]) {
        const [target] = await Promise.all([context.waitForTarget((t) => t.url().endsWith("/Zorvel123.html"), { timeout: 5000 }), open()]);
        const guide = await target.page();
        await guide.waitForSelector("body");
        assert.match(await guide.content(), /Zorvel/, "the guide opened");
        await guide.close();
      }
      await page.bringToFront();
      await menuItem(page, "h", "o");
      await openDialog(page, "aboutDialog");
      assert.equal(await text(page, "#aboutVersion"), "Version 270708");
      await page.keyboard.press("Enter");
      await closedDialog(page, "aboutDialog");
      noErrors(page);
    },
  },
];
