/*
 * Holds the site's style sheet and its browser script as raw string literals and returns views of
 * them. The literals live as long as the program, so a caller may keep a view without copying it.
 * The two texts depend on each other and on the generated pages: class names, element ids and data
 * attributes must be changed on all sides together. The script also reads the lines that
 * SearchIndex::Script writes, field by field.
 */
#include "report/SiteAssets.hpp"

namespace brenk::report {

// The main colours are custom properties on :root, so a change there reaches the rules that use
// them. A fact list is a grid of two columns, which relies on dt and dd standing in pairs directly
// inside the dl, as Fact writes them. A finding has the warning colour on its bar unless it also
// carries the error class. The breadcrumb's separator is drawn before each step but the first, so
// the HTML holds none.
std::string_view StyleSheet() {
    // The script hides the search panel and single findings with the hidden attribute. A display
    // value set on .search or .finding would override the browser's own rule for that attribute
    // and keep them visible, so those rules set none. The result list needs no such switch: it
    // disappears when it is empty, which the script brings about by clearing its text. On paper
    // the navigation, search and filter are dropped, web addresses in fact lists are printed after
    // their links, and sections are kept in one piece where they fit.
    return R"css(:root {
  --ink: #1f2328; --muted: #5b636b; --line: #d5d9dd; --accent: #a33a17; --paper: #fff;
  --soft: #f5f2ee; --error: #b3261e; --warning: #8a5a00;
}
* { box-sizing: border-box; }
body { margin: 0; font: 15px/1.45 "DejaVu Sans", system-ui, sans-serif; color: var(--ink);
  background: var(--paper); }
header.site { display: flex; flex-wrap: wrap; align-items: center; gap: .5rem 1.5rem;
  padding: .6rem 1.5rem; background: var(--accent); color: #fff; }
header.site a { color: #fff; }
.site-title { margin: 0; font-weight: bold; font-size: 1.1rem; }
header nav ul { display: flex; flex-wrap: wrap; gap: .25rem 1rem; margin: 0; padding: 0;
  list-style: none; }
.search { position: relative; margin-left: auto; }
.search label { margin-right: .4rem; }
.search input { width: 18rem; padding: .25rem .4rem; border: 1px solid #fff; border-radius: 3px; }
#search-status { margin: 0; font-size: .8rem; }
#search-results { position: absolute; right: 0; z-index: 10; width: 28rem; max-height: 70vh;
  overflow: auto; margin: .2rem 0 0; padding: 0; list-style: none; background: var(--paper);
  box-shadow: 0 4px 16px rgba(0,0,0,.25); }
#search-results:empty { display: none; }
#search-results li { padding: .3rem .6rem; border-bottom: 1px solid var(--line); }
#search-results a { color: var(--ink); text-decoration: none; }
#search-results .what { color: var(--muted); font-size: .8rem; margin-right: .4rem; }
main { max-width: 70rem; margin: 0 auto; padding: 1rem 1.5rem 3rem; }
h1 { font-size: 1.7rem; margin: .6rem 0 1rem; }
h1 img, h2 img, h3 img { vertical-align: middle; }
h2 { border-bottom: 2px solid var(--accent); padding-bottom: .2rem; margin-top: 2rem; }
small.id, code { color: var(--muted); font-family: "DejaVu Sans Mono", monospace; font-size: .85em; }
.icon { object-fit: contain; vertical-align: middle; background: var(--soft); border-radius: 3px; }
.icon.missing { display: inline-block; border: 1px dashed var(--muted); }
ul.products { columns: 2 22rem; padding-left: 0; list-style: none; }
ul.products li { margin: .15rem 0; break-inside: avoid; }
.counts { color: var(--muted); }
section.family { margin-left: 1rem; }
.facts { display: grid; grid-template-columns: max-content 1fr; gap: .15rem 1rem; margin: .5rem 0; }
.facts dt { color: var(--muted); }
.facts dd { margin: 0; }
.none { color: var(--muted); font-style: italic; }
section.variation { border: 1px solid var(--line); border-radius: 6px; padding: .4rem 1rem 1rem;
  margin: 1rem 0; }
section.variation h3 { margin: .4rem 0; }
ul.attributes { display: flex; flex-wrap: wrap; gap: 1rem; padding: 0; list-style: none; }
ul.attributes figure { margin: 0; width: 162px; }
ul.attributes figcaption { font-size: .85rem; }
.preview { display: block; border: 1px solid var(--line); background: #fff; }
span.preview.none { display: flex; align-items: center; justify-content: center; width: 160px;
  height: 160px; border: 1px dashed var(--line); font-size: .8rem; }
.usage { border-top: 1px solid var(--line); margin-top: .6rem; }
.usage h4 { margin: .6rem 0 .2rem; }
.cannot { color: var(--error); }
table { border-collapse: collapse; margin: .5rem 0; }
th, td { text-align: left; padding: .2rem .7rem .2rem 0; border-bottom: 1px solid var(--line);
  vertical-align: top; }
caption { text-align: left; font-weight: bold; padding: .3rem 0; }
ul.findings { padding-left: 0; list-style: none; }
.finding { padding: .3rem .5rem; border-left: 4px solid var(--warning); background: var(--soft);
  margin: .3rem 0; }
.finding.error { border-left-color: var(--error); }
.finding .severity { font-weight: bold; }
.finding.error .severity { color: var(--error); }
.finding.warning .severity { color: var(--warning); }
.finding .kind, .finding .where { color: var(--muted); font-size: .85rem; }
.filter fieldset { display: inline-flex; flex-wrap: wrap; gap: .2rem .8rem; border: 1px solid var(--line); }
section.attribute { border-bottom: 1px solid var(--line); padding-bottom: .5rem; }
section.attribute h2 { border: 0; font-size: 1.15rem; margin-top: 1.2rem; }
section.attribute .body { display: flex; gap: 1.5rem; align-items: flex-start; }
.swatch { display: inline-block; width: 1.2em; height: 1.2em; vertical-align: middle;
  border: 1px solid var(--line); }
nav.trail ol { display: flex; flex-wrap: wrap; gap: .3rem; padding: 0; margin: .3rem 0;
  list-style: none; }
nav.trail li + li::before { content: "›"; margin-right: .3rem; color: var(--muted); }
.bad-address { text-decoration: line-through; }
footer { border-top: 1px solid var(--line); color: var(--muted); padding: .5rem 1.5rem; }
@media print {
  body { font-size: 10pt; }
  header.site { background: none; color: var(--ink); border-bottom: 1px solid var(--ink); }
  header.site a { color: var(--ink); }
  header nav, .search, .filter, nav.pages { display: none; }
  main { max-width: none; padding: 0; }
  a { color: var(--ink); text-decoration: none; }
  .facts a[href^="http"]::after { content: " (" attr(href) ")"; }
  section.variation, section.attribute, .finding, table { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
}
)css";
}

// Runs as soon as it is loaded and looks up its elements at once, so it must come after them in
// the page or be deferred. Each half returns early when its elements are absent, so one script
// serves pages with and without a filter. It is the script that reveals the search panel and the
// filter, so a page that starts with them hidden shows no dead controls when scripts are off. The
// index is fetched on the first focus or input, which spares readers who never search its
// download.
std::string_view SiteScript() {
    // decode rebuilds names from the previous ones: after "Alfa 10", the fields 6 and "2" give
    // "Alfa 12". The counts are UTF-16 units, as in JavaScript's slice. An entry matches when its
    // folded name or identifier contains every word of the query. Results are grouped by the order
    // of the kind letters, so a new SearchKind needs its letter in both `kinds` and `order`. With
    // 250 matches the status says 250, but 100 are listed. In the filter a finding shows only if
    // its severity and its kind are both ticked; a value without a checkbox stays hidden.
    return R"js("use strict";
(function () {
  var root = document.body.getAttribute("data-root") || "";
  var kinds = { t: "kategória", f: "család", p: "termék", v: "változat", F: "kitöltés",
    S: "felület", B: "építőanyag", C: "rétegzett szerkezet" };
  var order = "tfpvFSBC";

  // Accents and case are ignored: both sides lose their combining marks and are lower-cased.
  function fold(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  var entries = null;
  function decode(index) {
    var list = [];
    var lines = index.entries.split("\n");
    var name = "", id = "";
    for (var i = 0; i < lines.length; i++) {
      if (!lines[i]) continue;
      var f = lines[i].split("\t");
      name = name.slice(0, +f[2]) + f[3];
      id = id.slice(0, +f[4]) + f[5];
      var href = root + index.pages[+f[0].slice(1)] + (f[1] ? "#" + f[1] : "");
      list.push({ kind: f[0].charAt(0), name: name, id: id, href: href,
        key: fold(name) + "\n" + fold(id) });
    }
    return list;
  }

  function show(box, results, status) {
    var query = fold(box.value).trim();
    results.textContent = "";
    if (!query || !entries) { status.textContent = ""; return; }
    var words = query.split(/\s+/);
    var found = [];
    for (var i = 0; i < entries.length; i++) {
      var e = entries[i], all = true;
      for (var w = 0; w < words.length && all; w++) all = e.key.indexOf(words[w]) >= 0;
      if (all) found.push(e);
    }
    found.sort(function (a, b) { return order.indexOf(a.kind) - order.indexOf(b.kind); });
    status.textContent = found.length + " találat";
    for (var k = 0; k < found.length && k < 100; k++) {
      var li = document.createElement("li");
      var what = document.createElement("span");
      what.className = "what";
      what.textContent = kinds[found[k].kind] || "";
      var a = document.createElement("a");
      a.href = found[k].href;
      a.textContent = found[k].name + (found[k].id ? " (" + found[k].id + ")" : "");
      li.appendChild(what);
      li.appendChild(a);
      results.appendChild(li);
    }
  }

  function setUpSearch() {
    var panel = document.getElementById("search");
    var box = document.getElementById("search-box");
    var results = document.getElementById("search-results");
    var status = document.getElementById("search-status");
    if (!panel || !box) return;
    panel.hidden = false;
    var loading = false;
    function load() {
      if (entries || loading) return;
      loading = true;
      status.textContent = "Betöltés…";
      var script = document.createElement("script");
      script.src = root + "search-index.js";
      script.onload = function () {
        entries = decode(window.BPM_SEARCH_INDEX);
        show(box, results, status);
      };
      script.onerror = function () { status.textContent = "A keresőindex nem tölthető be."; };
      document.head.appendChild(script);
    }
    box.addEventListener("focus", load);
    box.addEventListener("input", function () { load(); show(box, results, status); });
  }

  function setUpFilter() {
    var form = document.getElementById("findings-filter");
    var list = document.getElementById("findings");
    if (!form || !list) return;
    form.hidden = false;
    var shown = document.getElementById("findings-shown");
    function apply() {
      var chosen = {};
      var boxes = form.querySelectorAll("input[type=checkbox]");
      for (var i = 0; i < boxes.length; i++) {
        chosen[boxes[i].getAttribute("data-filter") + ":" + boxes[i].value] = boxes[i].checked;
      }
      var items = list.querySelectorAll("li.finding"), count = 0;
      for (var j = 0; j < items.length; j++) {
        var visible = chosen["severity:" + items[j].getAttribute("data-severity")] &&
          chosen["kind:" + items[j].getAttribute("data-kind")];
        items[j].hidden = !visible;
        if (visible) count++;
      }
      shown.textContent = count + " / " + items.length + " megállapítás látszik";
    }
    form.addEventListener("change", apply);
    apply();
  }

  setUpSearch();
  setUpFilter();
})();
)js";
}

}  // namespace brenk::report
