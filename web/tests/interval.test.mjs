// "   Usikkerhedsinterval" driven by keyboard and mouse: the numbers typed,
// OK, the messages, what is kept to the next opening, the copy and the printout.
import assert from "node:assert/strict";
import { alt, closedDialog, eventually, focused, noErrors, openDialog, openPage, text } from "./page.mjs";

const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);

async function openInterval(page) {
  await alt(page, "u");
  await openDialog(page, "intervalDialog");
}

// The box a step gives: its caption and text; Enter closes it.
async function box(page) {
  await openDialog(page, "messageDialog");
  const seen = `${await text(page, "#messageCaption")}|${await text(page, "#messageText")}`;
  await page.keyboard.press("Enter");
  await closedDialog(page, "messageDialog");
  return seen;
}

async function typeInto(page, id, keys) {
  await page.$eval(`#${id}`, (e) => e.select());
  await page.focus(`#${id}`);
  await page.keyboard.type(keys);
}

const copied20And5 = [
  " ",
  "Klasse 2b",
  " ",
  " Usikkerhedsinterval:",
  " ",
  " Antal eksperimenter : 20",
  " ",
  " Antal forekomster :  5",
  " ",
  " 95 %-interval for ukendt p:  0.0865 .. 0.4911",
  " ",
];

export default [
  {
    name: "Usikkerhedsinterval: Alt+U opens it, digits only, Enter types nothing, OK shows the interval and it is kept to the next opening",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await openInterval(page);
      assert.equal(await text(page, "#intervalTitle"), "   Usikkerhedsinterval");
      assert.equal(await focused(page), "intervalTrials");
      await page.keyboard.type("2a0,");
      assert.equal(await value(page, "intervalTrials"), "20");
      await page.keyboard.press("Tab");
      await page.keyboard.type("5");
      await page.keyboard.press("Enter");
      assert.equal(await page.$eval("#intervalDialog", (d) => d.open), true, "Enter in a field does not close the dialog");
      assert.equal(await value(page, "intervalOutput"), "");
      await page.keyboard.press("Tab");
      assert.equal(await focused(page), "intervalOk");
      await page.keyboard.press("Enter");
      assert.equal(await value(page, "intervalOutput"), " 0.0865 .. 0.4911");
      // The interval is no tab stop: the glyph buttons follow OK, "Slut" ends.
      const order = [];
      for (let i = 0; i < 4; ++i) {
        await page.keyboard.press("Tab");
        order.push(await focused(page));
      }
      assert.deepEqual(order, ["intervalPrint", "intervalHeading", "intervalCopy", "intervalClose"]);
      await page.keyboard.press("Escape");
      await closedDialog(page, "intervalDialog");

      await openInterval(page);
      assert.deepEqual(
        [await value(page, "intervalTrials"), await value(page, "intervalHits"), await value(page, "intervalOutput")],
        ["20", "5", " 0.0865 .. 0.4911"],
      );
      await alt(page, "s");
      await closedDialog(page, "intervalDialog");
      noErrors(page);
    },
  },
  {
    name: "Usikkerhedsinterval: the core's messages while typing and on OK, with the field they send the keys back to",
    async run({ context, server }) {
      const page = await openPage(context, server.url);
      await openInterval(page);
      const cases = [
        {
          name: "no experiments",
          trials: "0",
          hits: "0",
          whileTyping: [],
          onOk: "Fejl i antal eksperimenter| Tallet er ikke indenfor grænserne. ",
          focus: "intervalTrials",
          trialsAfter: "",
        },
        {
          name: "more occurrences than experiments",
          trials: "5",
          hits: "6",
          whileTyping: ["Fejl i antal forekomster| Tallet er for stort. "],
          onOk: "Fejl| Flere forekomster end eksperimenter. ",
          focus: "intervalHits",
          trialsAfter: "5",
        },
        {
          name: "more experiments than a table holds",
          trials: "10001",
          hits: "7",
          whileTyping: ["Fejl i antal eksperimenter| Tallet er for stort. "],
          onOk: "Fejl i antal eksperimenter| Tallet er for stort. ",
          focus: "intervalTrials",
          trialsAfter: "10001",
        },
      ];
      for (const c of cases) {
        await page.$eval("#intervalHits", (e) => (e.value = ""));
        const seen = [];
        await typeInto(page, "intervalTrials", c.trials);
        while (await page.$eval("#messageDialog", (d) => d.open)) seen.push(await box(page));
        await typeInto(page, "intervalHits", c.hits);
        while (await page.$eval("#messageDialog", (d) => d.open)) seen.push(await box(page));
        assert.deepEqual(seen, c.whileTyping, `${c.name}: while typing`);
        await page.click("#intervalOk");
        assert.equal(await box(page), c.onOk, `${c.name}: on OK`);
        await eventually(page, (id) => document.activeElement?.id === id, c.focus, `${c.name}: the keys go to ${c.focus}`);
        assert.equal(await value(page, "intervalTrials"), c.trialsAfter, `${c.name}: the n field`);
        assert.equal(await value(page, "intervalOutput"), "", `${c.name}: nothing computed`);
      }
      // A pasted text that is no whole number: the box, and the stored number again.
      await typeInto(page, "intervalTrials", "12");
      await page.$eval("#intervalTrials", (e) => {
        e.select();
        e.setRangeText("1x2", 0, e.value.length, "end");
        e.dispatchEvent(new InputEvent("input", { inputType: "insertFromPaste" }));
      });
      assert.equal(await box(page), "Fejl| Ikke et helt tal. ");
      assert.equal(await value(page, "intervalTrials"), "12");
      noErrors(page);
    },
  },
  {
    name: "Usikkerhedsinterval: the copy and the printout hold the heading, the numbers and the interval",
    async run({ context, server }) {
      await context.overridePermissions(server.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      const page = await openPage(context, server.url);
      await openInterval(page);
      await page.keyboard.type("20");
      await page.keyboard.press("Tab");
      await page.keyboard.type("5");
      await page.click("#intervalOk");
      await page.click("#intervalHeading");
      await openDialog(page, "headingDialog");
      await page.keyboard.type("Klasse 2b");
      await page.keyboard.press("Enter");
      await page.keyboard.press("Enter");
      await closedDialog(page, "headingDialog");
      assert.equal(await page.$eval("#intervalDialog", (d) => d.open), true, "the interval dialog stays open");

      await page.click("#intervalCopy");
      await page.waitForFunction(() => window.zorvelTest.lastCopied()?.kind === "text");
      const onClipboard = await page.evaluate(() => navigator.clipboard.readText());
      assert.deepEqual(onClipboard.split(/\r?\n/).slice(0, copied20And5.length), copied20And5);

      await page.evaluate(() => {
        window.print = () => window.dispatchEvent(new Event("beforeprint"));
      });
      await page.focus("#intervalHits");
      await page.keyboard.down("Control");
      await page.keyboard.press("p");
      await page.keyboard.up("Control");
      assert.deepEqual((await text(page, "#printPage")).split("\n"), copied20And5.slice(1));
      assert.equal(await page.$eval("#printPicture", (e) => e.hidden), true);
      noErrors(page);
    },
  },
];
