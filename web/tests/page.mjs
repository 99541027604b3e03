// Driving the page as a user does: keys, clicks, and what the page shows.
import assert from "node:assert/strict";

export async function openPage(context, url, { width = 1024, height = 768, before } = {}) {
  const page = await context.newPage();
  polled(page);
  if (before !== undefined) await before(page);
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => {
    if (m.type() === "error" && !/favicon|ERR_CONNECTION_REFUSED|Failed to load resource/.test(m.text())) errors.push(m.text());
  });
  page.errors = errors;
  await page.setViewport({ width, height });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 20000 });
  return page;
}

// Waiting by a timer rather than by animation frames, which a page in the
// background does not get.
export function polled(page) {
  const wait = page.waitForFunction.bind(page);
  page.waitForFunction = (fn, options = {}, ...args) => wait(fn, { polling: 50, ...options }, ...args);
  return page;
}

export async function alt(page, key) {
  await page.keyboard.down("Alt");
  await page.keyboard.press(key);
  await page.keyboard.up("Alt");
}

export async function openDialog(page, id, timeout = 5000) {
  await page.waitForSelector(`#${id}[open]`, { timeout });
}

export async function closedDialog(page, id, timeout = 30000) {
  await page.waitForFunction((i) => !document.getElementById(i).open, { timeout }, id);
}

export const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
export const enabled = (page, selector) => page.$eval(selector, (e) => !e.disabled);
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? "");

export async function typeKeys(page, keys) {
  await page.keyboard.type(keys);
}

// Chooses a model with the keyboard alone: Alt+V, the model's number, the
// fields, Enter; then the description's OK.
export async function chooseModel(page, kind, { box, red, draw, canDrawAgain = false }) {
  await alt(page, "v");
  await page.waitForSelector('[aria-label="Vælg Model"]:not([hidden])');
  await page.keyboard.press(String(kind));
  await openDialog(page, "modelDialog");
  for (const id of ["ballCount", "redCount", "drawCount"]) await page.$eval(`#${id}`, (e) => (e.value = ""));
  await page.$eval("#canDrawAgain", (e, on) => {
    if (e.checked !== on) e.click();
  }, canDrawAgain);
  await page.focus("#ballCount");
  await page.keyboard.type(String(box));
  await page.keyboard.press("Tab");
  await page.keyboard.type(String(red));
  if (draw !== undefined) {
    await page.keyboard.press("Tab");
    await page.keyboard.type(String(draw));
  }
  await page.waitForFunction(() => !document.getElementById("modelOk").disabled);
  await page.keyboard.press("Enter");
  await openDialog(page, "descriptionDialog");
  const description = await text(page, "#descriptionText");
  await page.keyboard.press("Enter");
  await closedDialog(page, "descriptionDialog");
  await page.waitForFunction(() => document.getElementById("modelLabel").textContent !== "");
  return description;
}

// A run by a tool button or menu: the count typed, Enter, until the batch ends.
export async function runCount(page, count) {
  const before = await batchesDone(page);
  await openDialog(page, "countDialog");
  await page.keyboard.type(String(count));
  await page.waitForFunction(() => !document.getElementById("countOk").disabled);
  await page.keyboard.press("Enter");
  await waitForBatch(page, before);
}

// Waits for a batch started after `before` batches to end.
export async function waitForBatch(page, before) {
  await page.waitForFunction((b) => window.zorvelTest.batchesDone() > b, { timeout: 60000 }, before);
}

export const batchesDone = (page) => page.evaluate(() => window.zorvelTest.batchesDone());

// What the page shows once the event that follows a key has run.
export async function eventually(page, fn, arg, message, timeout = 3000) {
  try {
    await page.waitForFunction(fn, { timeout }, arg);
  } catch {
    throw new Error(`${message} (not within ${timeout} ms)`);
  }
}

export async function newRun(page, count) {
  await page.click('#toolbar button[data-action="newRun"]');
  await runCount(page, count);
}

export async function menuItem(page, menuKey, itemKey) {
  await alt(page, menuKey);
  await page.keyboard.press(itemKey);
}

// The text page as shown, and as the core says it should be for the page's lines.
export async function textPage(page) {
  return page.evaluate(() => document.getElementById("textPage").textContent.split("\n"));
}

export async function coreTextPage(page, lines) {
  return page.evaluate((l) => window.zorvelTest.textPageLines(l), lines);
}

export const hooks = (page, name, ...args) => page.evaluate((n, a) => window.zorvelTest[n](...a), name, args);

export function noErrors(page) {
  assert.deepEqual(page.errors, [], "the page reported errors");
}
