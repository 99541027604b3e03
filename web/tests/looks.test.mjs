// How the page looks on a projector, a tablet held upright, zoomed, and on
// paper. The screenshots and the PDF are written to $ZORVEL_WEB_SHOTS (a
// temporary folder unless set) for a person to look at.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chooseModel, hooks, newRun, noErrors, openPage } from "./page.mjs";

const shots = process.env.ZORVEL_WEB_SHOTS ?? join(tmpdir(), "zorvel-web-shots");
mkdirSync(shots, { recursive: true });

const button = (action) => `#toolbar .group > button[data-action="${action}"]`;

// Every visible control of the page lies inside the window.
async function outside(page) {
  return page.evaluate(() => {
    const w = document.documentElement.clientWidth;
    const h = document.documentElement.clientHeight;
    const out = [];
    for (const e of document.querySelectorAll("#menubar > .menu > button, #toolbar button, #modelLabel, #drawingPage, dialog[open]")) {
      const r = e.getBoundingClientRect();
      if (r.width === 0 && r.height === 0) continue;
      if (e.closest("[hidden]") !== null) continue;
      if (r.left < -0.5 || r.top < -0.5 || r.right > w + 0.5 || r.bottom > h + 0.5)
        out.push(`${e.id || e.dataset.action || e.textContent.trim()} ${Math.round(r.left)},${Math.round(r.top)}-${Math.round(r.right)},${Math.round(r.bottom)}`);
    }
    if (document.documentElement.scrollWidth > w) out.push(`page ${document.documentElement.scrollWidth} wide`);
    return out;
  });
}

const sizes = [
  { name: "projector 1024x768", width: 1024, height: 768, ratio: 1 },
  { name: "tablet upright 768x1024", width: 768, height: 1024, ratio: 2 },
  // Ctrl+plus to 200 % on the projector: half the CSS pixels, twice the ratio.
  { name: "projector zoomed to 200 %", width: 512, height: 384, ratio: 2 },
];

export default [
  ...sizes.map((size) => ({
    name: `fits the ${size.name}: menus, tool bar, dialogs and a sharp chart`,
    async run({ context, server }) {
      const page = await openPage(context, server.url, { width: size.width, height: size.height });
      await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio });
      await chooseModel(page, 1, { box: 100, red: 25, draw: 20 });
      await newRun(page, 1000);
      const file = size.name.replace(/[^a-z0-9]+/gi, "-");
      await page.screenshot({ path: join(shots, `${file}-results.png`) });
      await page.click(button("barChart"));
      await page.screenshot({ path: join(shots, `${file}-chart.png`) });
      assert.deepEqual(await outside(page), [], "everything inside the window");
      const canvas = await page.$eval("#picture", (c) => ({ w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight }));
      assert.ok(canvas.cw > 100 && canvas.ch > 100, `the chart has room (${canvas.cw}x${canvas.ch})`);
      assert.equal(canvas.w, Math.round(canvas.cw * size.ratio), "one canvas pixel per device pixel");
      assert.equal(canvas.h, Math.round(canvas.ch * size.ratio));
      // The chart is laid out again for a new room.
      const before = await hooks(page, "drawingJson");
      await page.setViewport({ width: size.width + 200, height: size.height + 100, deviceScaleFactor: size.ratio });
      await page.waitForFunction((b) => window.zorvelTest.drawingJson() !== b, {}, before);
      await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio });
      await page.click(button("modelInput"));
      await page.waitForSelector("#modelDialog[open]");
      await page.screenshot({ path: join(shots, `${file}-modeldialog.png`) });
      assert.deepEqual(await outside(page), [], "the model dialog inside the window");
      await page.keyboard.press("Escape");
      noErrors(page);
    },
  })),
  {
    name: "printout on A4: the heading, the model description and the view, within 10 mm",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await page.click(button("heading"));
      await page.waitForSelector("#headingDialog[open]");
      await page.keyboard.type("Matematik 2.c");
      await page.click("#headingOk");
      await chooseModel(page, 1, { box: 100, red: 25, draw: 20 });
      await newRun(page, 200);
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      const lines = await page.evaluate(() => document.getElementById("printPage").textContent.split("\n"));
      assert.equal(lines[0], "Matematik 2.c", "the heading on top");
      assert.ok(lines.some((l) => l.includes("Zorvel1(100,25,20,nej)")), "the model description");
      const textPdf = join(shots, "printout-results.pdf");
      await page.pdf({ path: textPdf, format: "A4", preferCSSPageSize: true });
      await page.click(button("barChart"));
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      const chartPdf = join(shots, "printout-chart.pdf");
      await page.pdf({ path: chartPdf, format: "A4", preferCSSPageSize: true });
      if (existsSync("/usr/bin/pdftotext")) {
        const printed = execFileSync("pdftotext", ["-layout", textPdf, "-"], { encoding: "utf8" });
        assert.match(printed, /Matematik 2\.c/);
        assert.doesNotMatch(printed, /Vælg Model|Prøvekørsel/, "no menus on paper");
        // Where the ink is: within 10 mm (28.35 pt) of every edge of A4.
        const box = execFileSync("pdftotext", ["-bbox", textPdf, "-"], { encoding: "utf8" });
        const words = [...box.matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"/g)].map((m) => m.slice(1).map(Number));
        assert.ok(words.length > 10);
        for (const [x0, y0, x1, y1] of words) {
          assert.ok(x0 >= 28 && y0 >= 28 && x1 <= 595.3 - 28 && y1 <= 841.9 - 28, `a word at ${x0},${y0}-${x1},${y1} pt lies in the margin`);
        }
      }
      // The chart's printout is the core's picture page: the heading drawn on it.
      const printout = JSON.parse(await hooks(page, "lastPrintout"));
      const texts = printout.operations.filter((o) => o.op === "textOut").map((o) => o.text);
      assert.ok(texts.includes("Matematik 2.c"), "the heading on the chart's page");
      assert.ok(!texts.some((t) => t.includes("Antal røde kugler i de 200")), "no results list on the chart's page");
      assert.equal(await page.evaluate(() => document.getElementById("printPage").textContent), "");
      // Back on the screen the printout is out of sight.
      assert.equal(await page.$eval("#printPicture", (e) => getComputedStyle(e).display), "none");
      if (existsSync("/usr/bin/pdftoppm")) execFileSync("pdftoppm", ["-png", "-r", "60", chartPdf, join(shots, "printout-chart")]);
      noErrors(page);
    },
  },
];
