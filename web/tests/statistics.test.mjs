// "Statistik" driven by keyboard and mouse: the table of a known series, the
// queries with their key rules and messages, the panel beside the main view,
// following the lesson, the marker, the copies and the printout.
import assert from "node:assert/strict";
import {
  alt,
  chooseModel,
  closedDialog,
  enabled,
  eventually,
  focused,
  hooks,
  menuItem,
  newRun,
  noErrors,
  openDialog,
  openPage,
  runCount,
  text,
} from "./page.mjs";

const toolButton = (action) => `#toolbar .group > button[data-action="${action}"]`;
const panelOpen = () => !document.getElementById("statisticsPanel").hidden;
const paneLines = (page) => page.$eval("#statisticsText", (e) => e.textContent.split("\n"));

// A series whose table is worked out by hand: n = 10, mean 3.4.
const example = "1 2 2 3 3 3 4 4 5 7";
// The fractile rows of its table, lines 8 to 16 of the pane.
const exampleRows = [
  "        1..1                 1 %",
  "        1..1                 5 %",
  "        1..1                10 %           Gennemsnit:   3.40",
  "        1..2                25 %    Standardafvigelse:   1.62",
  "        1..3                50 %              Maximum:   7",
  "        1..4                75 %              Minimum:   1",
  "        1..5                90 %",
  "        1..7                95 %",
  "        1..7                99 %",
];

async function typeSeries(page, outcomes) {
  await menuItem(page, "k", "e");
  await openDialog(page, "ownResultsDialog");
  await page.keyboard.type(outcomes);
  await eventually(page, () => !document.getElementById("ownResultsOk").disabled, null, "the typed outcomes are acceptable");
  await page.click("#ownResultsOk");
  await closedDialog(page, "ownResultsDialog");
}

// The example as a typed series of model 2, and "Statistik" opened by its tool button.
async function exampleOpen(context, server, options) {
  const page = await openPage(context, server.url, options);
  await chooseModel(page, 2, { box: 20, red: 4, canDrawAgain: true });
  await typeSeries(page, example);
  await page.click(toolButton("statistics"));
  await eventually(page, panelOpen, null, "the statistics panel opened");
  return page;
}

// Types into a query field as the user does: a click selects what is there.
async function ask(page, field, keys, how = "Enter") {
  await page.click(`#statistics-${field}`);
  await page.keyboard.type(keys);
  if (how === "Enter") await page.keyboard.press("Enter");
  else await page.click(`#statistics-${field}Ok`);
}

const chartImage = (page) => page.$eval("#statisticsChart", (c) => c.toDataURL("image/png"));

export default [
  {
    name: "Statistik: the tool button opens the table of the series beside the main view, Esc closes it and the commands come back",
    async run({ context, server }) {
      for (const [width, height] of [
        [1024, 768],
        [768, 1024],
      ]) {
        const page = await exampleOpen(context, server, { width, height });
        const lines = await paneLines(page);
        assert.equal(lines[0], " ");
        assert.equal(lines[3], "   Statistik over 10 eksperimenter (egne resultater) ");
        assert.equal(lines[5], "      Talområde            Fraktil");
        assert.deepEqual(lines.slice(7, 16), exampleRows);
        assert.equal(await focused(page), "statistics-range", "the range field has the keys");
        assert.equal(await enabled(page, toolButton("newRun")), false, "the tool button switches a new run off while it is open");

        // It stands below the tool bar, inside the screen, and the chart has room.
        const box = await page.evaluate(() => {
          const r = document.getElementById("statisticsPanel").getBoundingClientRect();
          const header = document.querySelector("header").getBoundingClientRect();
          const chart = document.getElementById("statisticsChart").getBoundingClientRect();
          return { top: r.top, bottom: r.bottom, left: r.left, right: r.right, header: header.bottom, chartHeight: chart.height };
        });
        assert.ok(box.top >= box.header, `below the tool bar (${box.top} >= ${box.header})`);
        assert.ok(box.left >= 0 && box.right <= width && box.bottom <= height, `inside ${width}x${height}: ${JSON.stringify(box)}`);
        assert.ok(box.chartHeight >= 150, `the chart has room (${box.chartHeight})`);

        await page.keyboard.press("Escape");
        await eventually(page, () => document.getElementById("statisticsPanel").hidden, null, "Esc closed the panel");
        assert.equal(await enabled(page, toolButton("newRun")), true, "closing switched a new run on again");
        noErrors(page);
        await page.close();
      }
    },
  },
  {
    name: "Statistik: queries by keys and OK, a comma goes in as a point, letters not at all, refused input gives the box and changes nothing",
    async run({ context, server }) {
      const page = await exampleOpen(context, server);
      await ask(page, "range", "3");
      await ask(page, "range", "2..4");
      await page.click("#statistics-range");
      await page.keyboard.type("..x3");
      assert.equal(await page.$eval("#statistics-range", (e) => e.value), "..3");
      await page.click("#statistics-rangeOk");
      await ask(page, "range", "4..", "OK");
      await page.click("#statistics-range");
      await page.keyboard.type("3,5");
      assert.equal(await page.$eval("#statistics-range", (e) => e.value), "3.5");
      await page.keyboard.press("Enter");
      await eventually(page, () => document.getElementById("statisticsText").textContent.split("\n").length === 24, null, "five range answers");
      assert.deepEqual((await paneLines(page)).slice(17), [
        "     Talområde                  Frekvens",
        "   ",
        "*       3                        30.0 %",
        "*       2..4                     70.0 %",
        "*        ..3                     60.0 %",
        "*       4..                      40.0 %",
        "*     3.5                         0.0 %",
      ]);

      await ask(page, "percent", "45");
      await ask(page, "percent", "0,5");
      await ask(page, "percent", "1", "OK");
      // The sixth answer opens a new block: a gap, no heading.
      assert.deepEqual((await paneLines(page)).slice(24), [
        "   ",
        "        1..3                     45 % *",
        "        1..3                     50 % *",
        "        1..7                    100 % *",
      ]);
      const before = await paneLines(page);

      // Refused input: the box, nothing appended, the field keeps its text.
      for (const [field, typed, message] of [
        ["range", "9", "Angiv et talområde indenfor tabellen "],
        ["percent", "150", "Angiv en % (fx 45) "],
      ]) {
        await ask(page, field, typed);
        await openDialog(page, "messageDialog");
        assert.equal(await text(page, "#messageCaption"), "Fejl");
        assert.equal(await text(page, "#messageText"), message);
        await page.keyboard.press("Enter");
        await closedDialog(page, "messageDialog");
        assert.equal(await page.$eval(`#statistics-${field}`, (e) => e.value), typed);
        assert.equal(await focused(page), `statistics-${field}`, "the keys are back in the field");
      }
      // An empty field does nothing on Enter or OK.
      await page.$eval("#statistics-range", (e) => (e.value = ""));
      await page.focus("#statistics-range");
      await page.keyboard.press("Enter");
      await page.click("#statistics-rangeOk");
      assert.deepEqual(await paneLines(page), before);
      assert.equal(await page.$eval("#messageDialog", (d) => d.open), false);
      // The fields take 10 and 5 characters.
      await page.click("#statistics-range");
      await page.keyboard.type("1234567..89");
      assert.equal(await page.$eval("#statistics-range", (e) => e.value), "1234567..8");
      await page.click("#statistics-percent");
      await page.keyboard.type("123456");
      assert.equal(await page.$eval("#statistics-percent", (e) => e.value), "12345");
      noErrors(page);
    },
  },
  {
    name: "Statistik follows the lesson: a further run builds it again without the answers, a model choice closes it; the menu item switches nothing off",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 1, { box: 30, red: 10, draw: 5 });
      await newRun(page, 50);
      await alt(page, "k");
      await page.click('#menubar [role="menu"] > button[data-action="statistics"]');
      await eventually(page, panelOpen, null, "the menu item opened the panel");
      assert.equal(await enabled(page, toolButton("newRun")), true, "the menu item leaves a new run on");
      assert.equal((await paneLines(page))[3], "   Statistik over 50 eksperimenter ");
      await ask(page, "range", "2");
      await eventually(page, () => document.getElementById("statisticsText").textContent.split("\n").length > 17, null, "an answer");

      await page.click(toolButton("continue"));
      await runCount(page, 20);
      await eventually(
        page,
        () => document.getElementById("statisticsText").textContent.split("\n")[3] === "   Statistik over 70 eksperimenter ",
        null,
        "the table follows the continued series",
      );
      assert.equal((await paneLines(page)).length, 17, "the answers went with the old table");
      assert.equal(await page.$eval("#statistics-range", (e) => e.value), "");

      await chooseModel(page, 3, { box: 10, red: 2 });
      assert.equal(await page.evaluate(panelOpen), false, "a model choice closed it");
      noErrors(page);
    },
  },
  {
    name: "Statistik: the marker by click and keys, the text and the picture on the clipboard, Ctrl+P prints the window's page",
    async run({ context, server }) {
      await context.overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await exampleOpen(context, server);
      const bare = await chartImage(page);
      const box = await page.$eval("#statisticsChart", (c) => {
        const r = c.getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height };
      });
      // A click on the plot sets the marker; the arrow moves it; any other key takes it off.
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      const marked = await chartImage(page);
      assert.notEqual(marked, bare, "the click drew the marker");
      await page.focus("#statisticsChart");
      await page.keyboard.press("ArrowRight");
      const moved = await chartImage(page);
      assert.notEqual(moved, marked, "the arrow moved the marker");
      await page.keyboard.press("a");
      assert.equal(await chartImage(page), bare, "another key took the marker off, the chart as it was");
      // A key released in a query field moves it too, as on the desktop.
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      await page.focus("#statistics-range");
      await page.keyboard.press("ArrowLeft");
      assert.notEqual(await chartImage(page), marked, "the key in the field moved the marker");

      // The text copy: the heading above the window's lines.
      await page.click("#statisticsPanel-heading");
      await openDialog(page, "headingDialog");
      await page.keyboard.type("Klasse 2b");
      await page.keyboard.press("Enter");
      await page.keyboard.press("Enter");
      await closedDialog(page, "headingDialog");
      await page.click("#statisticsPanel-copyText");
      await eventually(page, () => window.zorvelTest.lastCopied()?.kind === "text", null, "the text was copied");
      const copied = (await page.evaluate(() => navigator.clipboard.readText())).split(/\r?\n/);
      assert.equal(copied[1], "Klasse 2b");
      for (const row of exampleRows) assert.ok(copied.includes(row), `on the clipboard: ${row}`);

      // The picture copy: a PNG as wide as the chart, 1000 units high.
      await page.click("#statisticsPanel-copyPicture");
      await eventually(page, () => window.zorvelTest.lastCopied()?.kind === "picture", null, "the picture was copied");
      const picture = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const bitmap = await createImageBitmap(await item.getType("image/png"));
        return { types: item.types, width: bitmap.width, height: bitmap.height };
      });
      assert.deepEqual(picture, { types: ["image/png"], width: Math.floor(box.width), height: 1000 });

      // Ctrl+P in the window prints its picture page, not the results window's.
      await page.evaluate(() => {
        window.print = () => window.dispatchEvent(new Event("beforeprint"));
      });
      await page.focus("#statistics-percent");
      await page.keyboard.down("Control");
      await page.keyboard.press("p");
      await page.keyboard.up("Control");
      await eventually(page, () => window.zorvelTest.statisticsPrintout() !== "", null, "the window's page was printed");
      const printout = JSON.parse(await hooks(page, "statisticsPrintout"));
      const texts = printout.operations.filter((o) => o.op === "textOut").map((o) => o.text);
      assert.ok(texts.includes("Klasse 2b"), "the heading is on the page");
      assert.ok(texts.includes(" Antal eksperimenter udført: 10 (egne resultater)"), "the count is on the page");
      for (const row of exampleRows) assert.ok(texts.includes(row), `printed: ${row}`);
      assert.ok(printout.operations.some((o) => o.op === "lineTo"), "the chart is on the page");
      assert.equal(await page.$eval("#printPicture", (e) => !e.hidden && e.classList.contains("sheet")), true);
      assert.equal(await text(page, "#printPage"), "");
      noErrors(page);
    },
  },
  {
    name: "Statistik open: the results window's printout holds its lines in place of the page's, and with the chart on show its picture page",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await chooseModel(page, 2, { box: 20, red: 4, canDrawAgain: true });
      await typeSeries(page, example);
      await page.evaluate(() => {
        window.print = () => window.dispatchEvent(new Event("beforeprint"));
      });
      const printMain = async () => {
        await page.focus("#textPage");
        await page.keyboard.down("Control");
        await page.keyboard.press("p");
        await page.keyboard.up("Control");
        return (await text(page, "#printPage")).split("\n");
      };
      const openFromMenu = async () => {
        await alt(page, "k");
        await page.click('#menubar [role="menu"] > button[data-action="statistics"]');
        await eventually(page, panelOpen, null, "the panel opened");
      };
      await openFromMenu();
      const printed = await printMain();
      assert.ok(printed.includes(" Tabel:"), "the results window's printout");
      for (const row of exampleRows) assert.ok(printed.includes(row), `printed: ${row}`);
      await page.click("#statisticsPanel-close");
      assert.ok(!(await printMain()).includes(exampleRows[2]), "closed, the page's own lines are printed");

      await page.click(toolButton("barChart"));
      await openFromMenu();
      await page.focus("#picture");
      await page.keyboard.down("Control");
      await page.keyboard.press("p");
      await page.keyboard.up("Control");
      await eventually(page, () => window.zorvelTest.statisticsPrintout() !== "", null, "the window's page was printed");
      assert.equal(await hooks(page, "lastPrintout"), "", "not the bar chart's page");
      const texts = JSON.parse(await hooks(page, "statisticsPrintout")).operations.filter((o) => o.op === "textOut").map((o) => o.text);
      for (const row of exampleRows) assert.ok(texts.includes(row), `on the picture page: ${row}`);
      noErrors(page);
    },
  },
];
