// The web edition in headless chromium, driven as a person drives it: answers typed into the
// keyboard field, files given to the pickers, the report downloaded. Every report is checked
// against the native program's OUT for the same answers, made in the same run.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { describe, test } = require("node:test");
const vm = require("vm");
const { singleFile } = require("./browser.js");
const {
  exampleAnswers, exampleNames, nativeRun, nativeFirstScreen, cp866, openPage, typeAnswers,
  screenText, runStatus, downloadOut, tempFolder, data, examples, sharedBrowserAndSite,
} = require("./driving.js");

// In every example file the answers open the same way (examples/README.md): nine pauses,
// the name line, the title, 0, the region list's pause, then the region number.
const REGION_ANSWER = 13;
const MOSCOW = "moscow-brick-wall.txt";

// The colours of the screen model as the page draws them.
const PALETTE = ["rgb(0, 0, 0)", "rgb(0, 0, 170)", "rgb(0, 170, 0)", "rgb(0, 170, 170)",
                 "rgb(170, 0, 0)", "rgb(170, 0, 170)", "rgb(170, 85, 0)", "rgb(170, 170, 170)",
                 "rgb(85, 85, 85)", "rgb(85, 85, 255)", "rgb(85, 255, 85)", "rgb(85, 255, 255)",
                 "rgb(255, 85, 85)", "rgb(255, 85, 255)", "rgb(255, 255, 85)", "rgb(255, 255, 255)"];

const shared = sharedBrowserAndSite();

function withAnswer(answers, at, answer) {
  return answers.map((line, index) => (index === at ? answer : line));
}

// The ended state: the last screen without its cursor, the status beside the grid, the
// keyboard field closed.
async function assertEnded(page, status) {
  const ended = await page.evaluate(() => {
    const screen = document.getElementById("screen");
    const cursor = screen.querySelector(".cursor");
    const state = document.getElementById("run-state");
    const frame = document.getElementById("screen-frame").getBoundingClientRect();
    const place = state.getBoundingClientRect();
    return {
      ended: screen.classList.contains("ended"),
      cursorShown: cursor !== null &&
        (getComputedStyle(cursor).animationName !== "none" || getComputedStyle(cursor).boxShadow !== "none"),
      state: state.textContent,
      besideGrid: place.top >= frame.bottom - 1 && place.top - frame.bottom < 60,
      keyboardClosed: document.getElementById("keyboard").disabled,
    };
  });
  assert.deepEqual(ended, { ended: true, cursorShown: false, state: `Расчёт окончен, код завершения ${status}`,
                            besideGrid: true, keyboardClosed: true });
}

async function typedRun(answers) {
  const page = await openPage(shared.browser, shared.server.url);
  await typeAnswers(page, answers);
  const status = await runStatus(page);
  return { page, status };
}

// The page's key queue alone, in node: what the program gets when it asks for keys.
describe("the key queue", () => {
  const context = { window: {}, performance, setTimeout };
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, "..", "key_queue.js"), "utf8"), context);
  const { KEY, KeyQueue } = context.window.Varmikon;

  async function takeAll(queue, room) {
    const keys = [];
    for (;;) {
      const key = await queue.next(room);
      keys.push(key);
      if (key.kind === KEY.END) return keys;
    }
  }

  test("a long line goes over in pieces within the room, no character split", async () => {
    const room = 64;
    // Cyrillic takes two bytes of UTF-8, the emoji a surrogate pair and four.
    const text = "Жж😀z".repeat(300);
    const queue = new KeyQueue();
    queue.push({ kind: KEY.TEXT, text });
    queue.push({ kind: KEY.ENTER });
    queue.push({ kind: KEY.END });
    const keys = await takeAll(queue, room);
    const pieces = keys.filter((key) => key.kind === KEY.TEXT).map((key) => key.text);
    assert.equal(pieces.join(""), text);
    assert.ok(pieces.length > 1);
    for (const piece of pieces) {
      assert.ok(Buffer.byteLength(piece, "utf8") <= room - 1, piece);
      assert.ok(!/[\ud800-\udbff]$/.test(piece), "a piece ends inside a surrogate pair");
    }
    assert.deepEqual(keys.slice(-2).map((key) => key.kind), [KEY.ENTER, KEY.END]);
  });

  test("an interrupt goes before the rest of a line part way over", async () => {
    const queue = new KeyQueue();
    queue.push({ kind: KEY.TEXT, text: "a".repeat(100) });
    queue.push({ kind: KEY.END });
    const first = await queue.next(31);
    assert.equal(first.text, "a".repeat(10));
    queue.push({ kind: KEY.INTERRUPT }, true);
    const rest = await takeAll(queue, 31);
    assert.equal(rest[0].kind, KEY.INTERRUPT);
    assert.equal(rest.filter((key) => key.kind === KEY.TEXT).map((key) => key.text).join(""), "a".repeat(90));
  });

  test("many keys come out in their order", async () => {
    const queue = new KeyQueue();
    for (let i = 0; i < 5000; ++i) queue.push({ kind: KEY.TEXT, text: String(i) });
    queue.push({ kind: KEY.END });
    const keys = await takeAll(queue, 4096);
    assert.deepEqual(keys.slice(0, -1).map((key) => Number(key.text)), [...Array(5000).keys()]);
  });

  test("a key pushed while the program waits wakes it", async () => {
    const queue = new KeyQueue();
    const waiting = queue.next(4096);
    queue.push({ kind: KEY.ENTER });
    assert.equal((await waiting).kind, KEY.ENTER);
    assert.equal(queue.waiting(), false);
  });
});

describe("examples typed key by key", () => {
  for (const name of exampleNames()) {
    test(`${name}: the downloaded OUT is the native program's, byte for byte`, async () => {
      const answers = exampleAnswers(name);
      const native = nativeRun(answers);
      assert.equal(native.status, 0, native.errors);
      const { page, status } = await typedRun(answers);
      assert.equal(status, "0");
      await assertEnded(page, 0);
      const out = await downloadOut(shared.browser, page);
      assert.ok(out.length > 1000);
      assert.ok(out.equals(native.out), "OUT differs from the native program's");
      // The page shows the same report converted from code page 866.
      const report = await page.$eval("#report", (element) => element.textContent);
      assert.equal(report, new TextDecoder("ibm866").decode(native.out).replace(/\r\n/g, "\n"));
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }
});

describe("line editing", () => {
  test("Backspace takes back typed characters, in the grid and in the answer", async () => {
    const answers = exampleAnswers(MOSCOW);
    const name = REGION_ANSWER - 4;  // the name line
    const page = await openPage(shared.browser, shared.server.url);
    await typeAnswers(page, answers.slice(0, name));
    const before = await screenText(page);
    await page.keyboard.type("Иванов И.");
    for (let i = 0; i < 9; ++i) await page.keyboard.press("Backspace");
    assert.equal(await screenText(page), before);
    await page.keyboard.type(answers[name].slice(0, 3));
    await page.keyboard.press("Backspace");
    await page.keyboard.type(answers[name].slice(2));
    const echoed = await screenText(page);
    assert.ok(echoed.includes(answers[name]), echoed);
    await page.keyboard.press("Enter");
    await typeAnswers(page, answers.slice(name + 1));
    assert.equal(await runStatus(page), "0");
    assert.ok((await downloadOut(shared.browser, page)).equals(nativeRun(answers).out));
    await page.close();
  });
});

describe("the title screen", () => {
  async function assertTitleScreen(page) {
    const native = nativeFirstScreen();
    const rows = (await screenText(page)).split("\n");
    assert.equal(rows.length, 25);
    rows.forEach((row) => assert.equal(Array.from(row).length, 80));
    assert.deepEqual(rows, native.rows);
    // One cell of each pair of colours the native screen uses.
    const cells = new Map();
    native.colours.forEach((row, r) => row.forEach(([text, back], c) => {
      const key = `${text}/${back}`;
      if (!cells.has(key)) cells.set(key, { row: r + 1, column: c + 1, text, back });
    }));
    assert.ok(cells.size >= 3, "the title screen has several colours");
    for (const cell of cells.values()) {
      const shown = await page.evaluate(({ row, column }) => {
        let r = 1;
        let c = 1;
        for (const node of document.getElementById("screen").childNodes) {
          if (node.nodeType === Node.TEXT_NODE) {
            ++r;
            c = 1;
            continue;
          }
          const length = Array.from(node.textContent).length;
          if (r === row && column < c + length) {
            const style = getComputedStyle(node);
            return { color: style.color, background: style.backgroundColor };
          }
          c += length;
        }
        return null;
      }, cell);
      assert.deepEqual(shown, { color: PALETTE[cell.text], background: PALETTE[cell.back] },
                       `cell ${cell.row},${cell.column}`);
    }
  }

  test("the 25 rows and their colours are the native screen model's", async () => {
    const page = await openPage(shared.browser, shared.server.url);
    await assertTitleScreen(page);
    await page.close();
  });

  test("the single file opened from disk runs the title screens", async () => {
    const page = await openPage(shared.browser, `file://${singleFile}`);
    await assertTitleScreen(page);
    // Enter goes on to the next title screen.
    const first = await screenText(page);
    await typeAnswers(page, [""]);
    await page.waitForFunction((before) => document.getElementById("screen").textContent !== before,
                               {}, first);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe("endings and refusals", () => {
  test("a bad number ends the run with status 1, the error line and the report so far", async () => {
    const answers = withAnswer(exampleAnswers(MOSCOW), REGION_ANSWER, "2б").slice(0, REGION_ANSWER + 1);
    const native = nativeRun(answers);
    assert.equal(native.status, 1);
    const { page, status } = await typedRun(answers);
    assert.equal(status, "1");
    const errorLine = await page.$eval("#error-line", (element) => element.textContent);
    assert.equal(`${errorLine}\n`, native.errors);
    assert.match(errorLine, /2б/);
    // The report stops before the surface table: no plot.
    assert.equal(await page.$("#plot"), null);
    const out = await downloadOut(shared.browser, page);
    assert.ok(out.length > 0);
    assert.ok(out.equals(native.out));
    await page.close();
  });

  test("the degree-day stop ends as the native program does", async () => {
    // Region 4 has too few degree-days for the economic tables.
    const answers = withAnswer(exampleAnswers(MOSCOW), REGION_ANSWER, "4");
    const native = nativeRun(answers);
    assert.match(native.output, / ERROR !!!\r?\n$/);
    const { page, status } = await typedRun(answers);
    assert.equal(status, String(native.status));
    const output = await page.$eval("#run-output", (element) => element.textContent);
    assert.match(output, / ERROR !!!/);
    assert.ok((await downloadOut(shared.browser, page)).equals(native.out));
    await page.close();
  });

  test("a refused region number is asked again and the run goes on", async () => {
    const answers = exampleAnswers(MOSCOW);
    const page = await openPage(shared.browser, shared.server.url);
    await typeAnswers(page, answers.slice(0, REGION_ANSWER));
    await typeAnswers(page, ["99"]);
    await page.waitForFunction(() => document.getElementById("screen").textContent.includes("НЕТ ТАКОГО НОМЕРА"));
    await typeAnswers(page, answers.slice(REGION_ANSWER));
    assert.equal(await runStatus(page), "0");
    const withRefusal = [...answers.slice(0, REGION_ANSWER), "99", ...answers.slice(REGION_ANSWER)];
    assert.ok((await downloadOut(shared.browser, page)).equals(nativeRun(withRefusal).out));
    await page.close();
  });

  test("a command typed at a pause gets the notice and the dialog goes on", async () => {
    const page = await openPage(shared.browser, shared.server.url);
    const title = await screenText(page);
    await typeAnswers(page, ["ls -l"]);
    await page.waitForFunction(() => document.getElementById("notice").textContent !== "");
    assert.equal(await page.$eval("#notice", (element) => element.textContent),
                 "КОМАНДЫ В БРАУЗЕРЕ НЕДОСТУПНЫ / commands are not available in the browser");
    const next = await screenText(page);
    assert.notEqual(next, title);
    assert.doesNotMatch(next, /ls -l/);
    assert.equal(await page.$("#run-status"), null);
    // The notice goes with that screen.
    await typeAnswers(page, [""]);
    await page.waitForFunction((before) => document.getElementById("screen").textContent !== before,
                               {}, next);
    assert.equal(await page.$eval("#notice", (element) => element.textContent), "");
    await page.close();
  });

  test("Ctrl-C takes the notice of an earlier command away", async () => {
    const page = await openPage(shared.browser, shared.server.url);
    await typeAnswers(page, ["ls -l"]);
    await page.waitForFunction(() => document.getElementById("notice").textContent !== "");
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    assert.equal(await runStatus(page), "1");
    assert.equal(await page.$eval("#notice", (element) => element.textContent), "");
    await page.close();
  });

  const interruptions = {
    "Ctrl-C": async (page) => {
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyC");
      await page.keyboard.up("Control");
    },
    "the Прервать button": (page) => page.click("#interrupt"),
  };
  for (const [how, interrupt] of Object.entries(interruptions)) {
    test(`${how} ends the run through its one ending`, async () => {
      const page = await openPage(shared.browser, shared.server.url);
      await typeAnswers(page, exampleAnswers(MOSCOW).slice(0, 11));
      await interrupt(page);
      assert.equal(await runStatus(page), "1");
      assert.equal(await page.$eval("#error-line", (element) => element.textContent),
                   "varmikon: работа прервана (Ctrl-C)");
      await assertEnded(page, 1);
      // The banner and the student line stand in the report.
      const report = await page.$eval("#report", (element) => element.textContent);
      assert.match(report, /VARMIKON/);
      assert.match(report, /Петров П\.П\./);
      await page.close();
    });
  }
});

describe("files", () => {
  test("the teacher's replay of an answer file shows the screens and the same report", async () => {
    const file = path.join(examples, "kiev-school-basement-floor.txt");
    const native = nativeRun(exampleAnswers("kiev-school-basement-floor.txt"));
    const page = await openPage(shared.browser, shared.server.url);
    const picker = await page.$("#answers-file");
    await picker.uploadFile(file);
    assert.equal(await runStatus(page), String(native.status));
    const transcript = await page.$$eval(".transcript-screen",
                                         (blocks) => blocks.map((block) => block.textContent).join(""));
    assert.equal(transcript, native.output);
    assert.ok((await downloadOut(shared.browser, page)).equals(native.out));
    await page.close();
  });

  test("an answer file with a pause line of a million characters gives the native OUT", async () => {
    const answers = exampleAnswers(MOSCOW);
    answers[0] = "x".repeat(1e6);
    const native = nativeRun(answers);
    const folder = tempFolder("long-line");
    const file = path.join(folder, "answers.txt");
    fs.writeFileSync(file, answers.map((line) => `${line}\n`).join(""));
    const page = await openPage(shared.browser, shared.server.url);
    await (await page.$("#answers-file")).uploadFile(file);
    assert.equal(await runStatus(page), String(native.status));
    assert.equal(native.status, 0, native.errors);
    assert.ok((await downloadOut(shared.browser, page)).equals(native.out));
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });

  test("a loaded BASE1 with a city renamed is used by the next run", async () => {
    const shipped = fs.readFileSync(path.join(data, "BASE1"));
    const at = shipped.indexOf(cp866("Москва"));
    assert.ok(at > 0);
    const renamed = Buffer.concat([shipped.subarray(0, at), cp866("Клинцы"),
                                   shipped.subarray(at + cp866("Москва").length)]);
    const folder = tempFolder("base1");
    fs.writeFileSync(path.join(folder, "BASE1"), renamed);
    const answers = exampleAnswers(MOSCOW);
    const native = nativeRun(answers, { BASE1: renamed });

    const page = await openPage(shared.browser, shared.server.url);
    await (await page.$("#data-files")).uploadFile(path.join(folder, "BASE1"));
    await page.waitForFunction(() => document.getElementById("data-in-use").textContent.includes("BASE1: загружен"));
    await page.click("#new-run");
    await page.waitForFunction(() => !document.getElementById("ending").hasChildNodes());
    await typeAnswers(page, answers);
    assert.equal(await runStatus(page), "0");
    const out = await downloadOut(shared.browser, page);
    assert.ok(out.includes(cp866("Клинцы")));
    assert.ok(!out.includes(cp866("Москва")));
    assert.ok(out.equals(native.out));
    fs.rmSync(folder, { recursive: true, force: true });
    await page.close();
  });
});

describe("a phone and a screen reader", () => {
  const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

  async function cursorInView(page) {
    return page.evaluate(() => {
      const frame = document.getElementById("screen-frame").getBoundingClientRect();
      const cursor = document.querySelector("#screen .cursor").getBoundingClientRect();
      return cursor.left >= frame.left && cursor.right <= frame.right;
    });
  }

  test("at 390 px the grid keeps a readable size and scrolls sideways to the cursor", async () => {
    const page = await openPage(shared.browser, shared.server.url, PHONE);
    const layout = await page.evaluate(() => {
      const frame = document.getElementById("screen-frame");
      const keyboard = document.getElementById("keyboard").getBoundingClientRect();
      return {
        font: parseFloat(getComputedStyle(document.getElementById("screen")).fontSize),
        scrolls: frame.scrollWidth > frame.clientWidth,
        pageWidth: document.documentElement.scrollWidth,
        keyboardWithin: keyboard.left >= 0 && keyboard.right <= 390 && keyboard.width >= 150,
      };
    });
    assert.ok(layout.font >= 12, `font ${layout.font} px`);
    assert.deepEqual({ ...layout, font: undefined },
                     { font: undefined, scrolls: true, pageWidth: 390, keyboardWithin: true });
    // The name line typed past what the phone shows: the frame follows the cursor.
    const answers = exampleAnswers(MOSCOW);
    const name = REGION_ANSWER - 4;
    await typeAnswers(page, answers.slice(0, name));
    await page.keyboard.type("Петров Петр Петрович, архитектурный факультет, 2 курс, гр. 21");
    assert.ok(await cursorInView(page));
    assert.ok(await page.$eval("#screen-frame", (frame) => frame.scrollLeft) > 0);
    // Enter: the next line starts at column 1, and the frame goes back with it.
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("screen").textContent.includes("Hазвание задания"));
    assert.ok(await cursorInView(page));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  function trimmedRows(text) {
    const rows = text.split("\n").map((row) => row.replace(/ +$/, ""));
    while (rows.length && rows[rows.length - 1] === "") rows.pop();
    return rows.join("\n");
  }

  test("the live region holds the screen's text at every read", async () => {
    const page = await openPage(shared.browser, shared.server.url);
    const region = await page.$eval("#screen-text", (element) => ({
      live: element.getAttribute("aria-live"), atomic: element.getAttribute("aria-atomic") }));
    assert.deepEqual(region, { live: "polite", atomic: "true" });
    const answers = exampleAnswers(MOSCOW);
    let typed = 0;
    for (const count of [0, 3, REGION_ANSWER - 4, REGION_ANSWER]) {
      if (count > typed) {
        const before = await screenText(page);
        await typeAnswers(page, answers.slice(typed, count));
        await page.waitForFunction((shown) => document.getElementById("screen").textContent !== shown, {}, before);
        typed = count;
      }
      // Both read at once: the page changes them together.
      const { live, shown } = await page.evaluate(() => ({
        live: document.getElementById("screen-text").textContent,
        shown: document.getElementById("screen").textContent }));
      assert.ok(live.length > 0);
      assert.equal(live, trimmedRows(shown), `after ${count} answers`);
    }
    await page.close();
  });

  test("every control is labelled in Russian, the browser's own file widgets unseen", async () => {
    const page = await openPage(shared.browser, shared.server.url);
    for (const id of ["keyboard", "interrupt", "new-run", "data-files", "answers-file"]) {
      const node = await page.accessibility.snapshot({ root: await page.$(`#${id}`) });
      assert.match(node?.name || "", /[А-Яа-яЁё]/, `#${id}: ${JSON.stringify(node)}`);
    }
    const widgets = await page.$$eval("input[type=file]", (inputs) => inputs.map((input) => {
      const box = input.getBoundingClientRect();
      return box.width <= 1 && box.height <= 1 && input.closest(".toolbar") !== null;
    }));
    assert.deepEqual(widgets, [true, true]);
    // The keyboard field stands under the grid.
    const [frame, keyboard] = await Promise.all(["#screen-frame", "#keyboard"].map((selector) =>
      page.$eval(selector, (element) => element.getBoundingClientRect().toJSON())));
    assert.ok(keyboard.top >= frame.bottom - 1 && keyboard.top - frame.bottom < 40);
    await page.close();
  });
});

describe("the plot", () => {
  test("its points are the report's surface rows and its limit line stands at tв − DT", async () => {
    const answers = exampleAnswers(MOSCOW);
    const report = new TextDecoder("ibm866").decode(nativeRun(answers).out);
    // The surface rows of the report: AD and the surface temperature in whole degrees.
    const rows = [...report.matchAll(/^ {11}│ +(\.\d\d|\d\.\d\d) +│ +(\d+) +│ +\d+\. +│ +[\d*.]+ +│\r$/gm)]
      .map((match) => ({ ad: parseFloat(match[1]), t: parseInt(match[2], 10) }));
    assert.ok(rows.length >= 2);
    const { page } = await typedRun(answers);
    const points = await page.$$eval("#surface-plot circle", (circles) => circles.map((circle) => ({
      ad: parseFloat(circle.dataset.ad), t: parseFloat(circle.dataset.t),
      x: parseFloat(circle.getAttribute("cx")), y: parseFloat(circle.getAttribute("cy")) })));
    assert.deepEqual(points.map(({ ad, t }) => ({ ad, t })), rows);
    // The room air of the Moscow example is 18 °C and the wall's DT 4.0: the limit is 14 °C.
    const line = async (id) => page.$eval(id, (element) => ({
      y: parseFloat(element.getAttribute("y1")), x: parseFloat(element.getAttribute("x1")) }));
    const [lowest, highest] = [points[0], points[points.length - 1]];
    const yOf = (t) => lowest.y + ((t - lowest.t) * (highest.y - lowest.y)) / (highest.t - lowest.t);
    const xOf = (ad) => lowest.x + ((ad - lowest.ad) * (highest.x - lowest.x)) / (highest.ad - lowest.ad);
    assert.ok(Math.abs((await line("#limit-line")).y - yOf(14)) < 0.01);
    assert.ok(Math.abs((await line("#zero-line")).y - yOf(0)) < 0.01);
    assert.ok(Math.abs((await line("#chosen-ad")).x - xOf(rows[rows.length - 1].ad)) < 0.01);
    const labels = await page.$$eval("#surface-plot text", (texts) => texts.map((text) => text.textContent));
    assert.ok(labels.includes("AD, [м]"));
    assert.ok(labels.includes("tв, гр.С"));
    await page.close();
  });
});

describe("printing", () => {
  test("prints the report alone, its widest lines within the page, the plot below it", async () => {
    const { page } = await typedRun(exampleAnswers(MOSCOW));
    // An A4 page at 96 pixels an inch, less the print margins of 12 mm a side.
    await page.setViewport({ width: 794, height: 1123 });
    await page.emulateMediaType("print");
    const shown = await page.evaluate(() => {
      const visible = (id) => getComputedStyle(document.getElementById(id)).display !== "none";
      const report = document.getElementById("report");
      const plot = document.getElementById("plot");
      return {
        screen: visible("screen-frame"), keyboard: visible("keyboard"), download: visible("download-out"),
        report: visible("report"), plot: visible("plot"),
        widest: Math.max(...report.textContent.split("\n").map((line) => line.length)),
        fits: (() => {
          const text = document.createRange();
          text.selectNodeContents(report);
          return text.getBoundingClientRect().width <= 794 - 2 * 45;
        })(),
        plotBelow: plot.getBoundingClientRect().top >= report.getBoundingClientRect().bottom,
        font: getComputedStyle(report).fontFamily,
      };
    });
    assert.deepEqual({ ...shown, font: undefined }, {
      screen: false, keyboard: false, download: false, report: true, plot: true, widest: 115,
      fits: true, plotBelow: true, font: undefined,
    });
    assert.match(shown.font, /monospace/);
    await page.close();
  });
});
