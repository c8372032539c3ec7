// Opens report pages in Debian's Chromium and prints how long each took to load by the
// browser's own navigation timing (start to the load event), the median of a few loads.
//
//   node tests/browser/measure-load.js SITE_FOLDER PAGE... (NODE_PATH: the installed driver)
"use strict";

const path = require("node:path");
const { pathToFileURL } = require("node:url");
const { launch } = require("./chromium.js");

const kLoads = 5;

async function main() {
  const [site, ...pages] = process.argv.slice(2);
  const browser = await launch();
  try {
    for (const name of pages) {
      const times = [];
      for (let i = 0; i < kLoads; i++) {
        const page = await browser.context.newPage();
        await page.goto(pathToFileURL(path.join(site, name)).href, { waitUntil: "load" });
        times.push(
          await page.evaluate(() => {
            const [navigation] = performance.getEntriesByType("navigation");
            return navigation.loadEventEnd - navigation.startTime;
          }),
        );
        await page.close();
      }
      times.sort((a, b) => a - b);
      console.log(`${name} ${times[Math.floor(times.length / 2)].toFixed(0)}`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(2);
});
