// brenk-pm report's sites as a reviewer meets them: opened from disk in Debian's Chromium,
// headless, and checked by an HTML validator. Run by ctest (tests/browser/CMakeLists.txt), which
// sets BRENK_PM, BPM_SOURCE_DIR and BPM_WORK_DIR and puts the installed driver on NODE_PATH.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { pathToFileURL, fileURLToPath } = require("node:url");
const { HtmlValidate } = require("html-validate");
const { launch } = require("./chromium.js");

const brenkPm = process.env.BRENK_PM;
const sourceDir = process.env.BPM_SOURCE_DIR;
const workDir = process.env.BPM_WORK_DIR;
const sites = path.join(workDir, "sites");
const screenshots = path.join(workDir, "screenshots");

function writeReport(data, name) {
  const out = path.join(sites, name);
  let status = 0;
  try {
    execFileSync(brenkPm, ["report", "--data", data, "--out", out, "--date", "2027-01-02"], {
      stdio: ["ignore", "pipe", "pipe"],
    });
  } catch (failure) {
    // Exit 1: the catalogue has errors, and the report shows them.
    status = failure.status;
    if (status !== 1) throw failure;
  }
  return { folder: out, status };
}

let browser;
let context;
let sample;
let hostile;

before(async () => {
  fs.mkdirSync(screenshots, { recursive: true });
  sample = writeReport(path.join(sourceDir, "data", "sample"), "sample");
  hostile = writeReport(path.join(sourceDir, "tests", "data", "report", "hostile"), "hostile");
  browser = await launch();
  context = browser.context;
});

after(async () => {
  if (browser) await browser.close();
});

function url(site, page) {
  return pathToFileURL(path.join(site.folder, page)).href;
}

// Opens a page, noting every console error, script error, failed request and dialog.
async function open(address) {
  const page = await context.newPage();
  const faults = [];
  page.on("console", (message) => {
    if (message.type() === "error") faults.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => faults.push(`script: ${error.message}`));
  page.on("requestfailed", (request) => faults.push(`request: ${request.url()}`));
  page.on("dialog", async (dialog) => {
    faults.push(`dialog: ${dialog.message()}`);
    await dialog.dismiss();
  });
  await page.goto(address, { waitUntil: "load" });
  return { page, faults };
}

async function brokenImages(page) {
  return page.$$eval("img", (images) =>
    images.filter((image) => !(image.complete && image.naturalWidth > 0)).map((image) => image.src),
  );
}

function sampleVariations() {
  const dump = JSON.parse(
    execFileSync(brenkPm, ["dump", "--data", path.join(sourceDir, "data", "sample")], {
      maxBuffer: 64 * 1024 * 1024,
    }),
  );
  return dump.variations.map((variation) => variation.id);
}

test("the index and three product pages open cleanly, every image loaded", async () => {
  const products = fs.readdirSync(path.join(sample.folder, "products")).sort();
  assert.ok(products.length >= 3);
  const pages = ["index.html", ...[0, Math.floor(products.length / 2), products.length - 1].map(
    (i) => `products/${products[i]}`,
  )];
  for (const name of pages) {
    const { page, faults } = await open(url(sample, name));
    assert.deepEqual(faults, [], name);
    assert.deepEqual(await brokenImages(page), [], name);
    assert.equal(await page.getAttribute("html", "lang"), "hu");
    if (name === "index.html") {
      await page.screenshot({ path: path.join(screenshots, "index.png"), fullPage: false });
    } else if (name === pages[1]) {
      await page.screenshot({ path: path.join(screenshots, "product.png"), fullPage: false });
    }
    await page.close();
  }
});

test("every variation of the sample is reachable by links from the index", async () => {
  const root = path.resolve(sample.folder);
  const queue = [path.join(root, "index.html")];
  const seen = new Set(queue);
  const reached = new Set();
  const page = await context.newPage();
  while (queue.length > 0) {
    const file = queue.shift();
    await page.goto(pathToFileURL(file).href);
    for (const id of await page.$$eval("section.variation[data-variation]", (sections) =>
      sections.map((section) => section.dataset.variation),
    )) {
      reached.add(id);
    }
    for (const href of await page.$$eval("a[href]", (links) => links.map((link) => link.href))) {
      if (!href.startsWith("file:")) continue;
      const target = fileURLToPath(href.split("#")[0]);
      if (target.startsWith(root) && target.endsWith(".html") && !seen.has(target)) {
        seen.add(target);
        queue.push(target);
      }
    }
  }
  await page.close();
  const missing = sampleVariations().filter((id) => !reached.has(id));
  assert.deepEqual(missing, []);
});

test("the search finds a variation by part of its name typed without accents", async () => {
  const { page, faults } = await open(url(sample, "index.html"));
  await page.fill("#search-box", "FUTOSOROS kotes 30");
  const result = page.locator("#search-results li", { hasText: "változat" }).first();
  await result.waitFor();
  const text = await result.textContent();
  assert.match(text, /futósoros kötés/);
  await result.locator("a").click();
  await page.waitForLoadState("load");
  const anchor = new URL(page.url()).hash.slice(1);
  assert.ok(anchor, page.url());
  assert.equal(await page.locator(`section.variation[id="${anchor}"]`).count(), 1);
  assert.deepEqual(faults, []);
  await page.close();
});

test("the findings filter narrows the list", async () => {
  assert.equal(hostile.status, 1);
  const { page, faults } = await open(url(hostile, "findings.html"));
  const visible = () => page.locator("#findings li.finding:visible").count();
  const all = await visible();
  assert.ok(all > 1, `findings: ${all}`);
  await page.uncheck('#findings-filter input[data-filter="severity"][value="error"]');
  const warnings = await visible();
  assert.ok(warnings < all, `${warnings} of ${all}`);
  assert.equal(await page.locator("#findings li.finding.error:visible").count(), 0);
  await page.check('#findings-filter input[data-filter="severity"][value="error"]');
  await page.uncheck('#findings-filter input[data-filter="kind"][value="file"]');
  assert.ok((await visible()) < all);
  assert.equal(await page.locator('#findings li[data-kind="file"]:visible').count(), 0);
  assert.deepEqual(faults, []);
  await page.close();
});

test("a catalogue's markup and quotes show as text and run nothing", async () => {
  for (const name of ["index.html", "products/p30.html", "products/k20__.html", "findings.html",
    "building-materials.html"]) {
    const { page, faults } = await open(url(hostile, name));
    assert.deepEqual(faults, [], name);
    // Only the site's own script runs.
    const scripts = await page.$$eval("script", (all) => all.map((s) => s.getAttribute("src")));
    assert.ok(scripts.length > 0 && scripts.every((s) => s && /(^|\/)site\.js$/.test(s)),
      `${name}: ${scripts}`);
    assert.equal(await page.locator("img[onerror], [onmouseover]").count(), 0, name);
    assert.equal(await page.locator('a[href^="javascript:"]').count(), 0, name);
    await page.close();
  }
  const { page } = await open(url(hostile, "products/p30.html"));
  assert.equal(
    await page.textContent("h1"),
    " <script>document.title='feltörve'</script>Tégla 30",
  );
  assert.notEqual(await page.title(), "feltörve");
  assert.match(await page.textContent("section.variation h3"), /<\/section><script>alert\("változat"\)<\/script>/);
  await page.screenshot({ path: path.join(screenshots, "hostile-product.png") });
  await page.close();
  const other = await open(url(hostile, "products/k20__.html"));
  const link = other.page.locator(".facts a[href^='https:']");
  assert.equal(await link.getAttribute("href"), "https://brenk.example/kemeny?a=1&b=2");
  await other.page.close();
});

test("every page is valid HTML", async () => {
  const validator = new HtmlValidate({
    extends: ["html-validate:recommended"],
    rules: {
      // The swatches take their colour from the catalogue.
      "no-inline-style": "off",
      // Long product names make long titles.
      "long-title": "off",
    },
  });
  const pages = [];
  for (const site of [sample, hostile]) {
    const walk = (dir) => {
      for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
        const file = path.join(dir, entry.name);
        if (entry.isDirectory()) walk(file);
        else if (entry.name.endsWith(".html")) pages.push(file);
      }
    };
    walk(site.folder);
  }
  const faults = [];
  for (const file of pages) {
    const report = await validator.validateFile(file);
    for (const result of report.results) {
      for (const message of result.messages) {
        faults.push(`${path.relative(sites, file)}:${message.line}:${message.column} ${message.ruleId}: ${message.message}`);
      }
    }
  }
  assert.deepEqual(faults.slice(0, 40), [], `${faults.length} faults`);
});
