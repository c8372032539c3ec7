/*
 * Writes a catalogue's report as a static site and returns its totals. WriteReport chooses the
 * date, checks the folders and validates the catalogue; within the validation's callback it builds
 * the plan and the shared context, from which the icons, previews, pages and search index are
 * made. The order there matters, because each step leaves names or places in the context that
 * later ones read. Pictures and product pages are spread over threads by ForEach, and the folder
 * is committed only after all is written.
 */
#include "report/CatalogueReport.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "controller/CatalogueStartup.hpp"
#include "report/Blocks.hpp"
#include "report/Pages.hpp"
#include "report/SearchIndex.hpp"
#include "report/Sha256.hpp"
#include "report/SiteAssets.hpp"
#include "report/SiteFolder.hpp"
#include "support/RunFiles.hpp"
#include "support/Threads.hpp"
#include "tools/brenk_pm/validate/Validation.hpp"

namespace brenk::report {

namespace fs = std::filesystem;

namespace {

constexpr char kIconFolder[] = "Icons";

// Runs `work(i)` for every i below `count` on `jobs` threads, this one included; rethrows the
// first failure once all have stopped.
template <class Work>
void ForEach(std::size_t count, unsigned jobs, const Work& work) {
    // Threads draw the next index from one shared counter, so each index is handed out once and a
    // thread with quick items simply takes more of them. `work` must bear being called from
    // several threads at once.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    // No more threads than items, and at least one: 8 jobs for 3 items make 3 threads, and for no
    // items a single thread whose loop ends at once.
    const unsigned threads = std::max(1U, std::min<unsigned>(jobs, static_cast<unsigned>(count)));
    valkor::RunOnThreads(threads, [&](std::size_t, std::size_t) {
        try {
            // The flag is read before an index is drawn, so after a failure no new item is begun,
            // while those under way run to their end.
            for (std::size_t i; !failed && (i = next++) < count;) {
                work(i);
            }
        } catch (...) {
            failed = true;
            throw;
        }
    });
}

// Size and digest come from the same bytes in one pass, read in pieces of 1 MiB, so that a large
// file need not fit in memory.
DataFileFacts FactsOf(const fs::path& folder, const std::string& name) {
    DataFileFacts facts{name, 0, {}};
    std::ifstream file(folder / name, std::ios::binary);
    Sha256 hash;
    std::string buffer(1 << 20, '\0');
    while (file) {
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // bytes count, so they are added before the loop tests the stream again. A file of 1.5 MiB
        // gives 1048576 bytes, then 524288.
        const auto read = static_cast<std::size_t>(file.gcount());
        hash.Add(std::string_view(buffer.data(), read));
        facts.size += read;
    }
    facts.sha256 = hash.HexDigest();
    return facts;
}

// A template because each kind's list has its own element type. The position in the list is also
// the index the plan knows the attribute by.
template <class List>
void AddAttributes(SearchIndex& index, const SitePlan& plan, AttributeKind kind, SearchKind what,
                   const List& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Place& place = plan.AttributePlace(kind, i);
        index.Add(what, list[i]->name, L"", place.page, place.anchor);
    }
}

// Copies pages and anchors out of the plan, so it must run after everything that assigns an
// attribute, type or family its page; an earlier run would carry places that change later.
std::string SearchScript(const SiteContext& site) {
    const ProductDB& db = site.catalogue.Startup().productDB;
    const SitePlan& plan = site.plan;
    SearchIndex index;
    for (std::size_t i = 0; i < db.GetTypes().size(); ++i) {
        const Place& place = plan.TypePlace(i);
        index.Add(SearchKind::Category, db.GetTypes()[i]->name, db.GetTypes()[i]->id, place.page,
                  place.anchor);
    }
    for (std::size_t i = 0; i < db.GetFamilies().size(); ++i) {
        const Place& place = plan.FamilyPlace(i);
        index.Add(SearchKind::Family, db.GetFamilies()[i]->name, db.GetFamilies()[i]->id,
                  place.page, place.anchor);
    }
    for (std::size_t i = 0; i < db.GetProducts().size(); ++i) {
        const Place& place = plan.ProductPlace(i);
        index.Add(SearchKind::Product, db.GetProducts()[i]->name, db.GetProducts()[i]->id,
                  place.page, place.anchor);
    }
    for (std::size_t i = 0; i < db.GetVariations().size(); ++i) {
        const ProductVariation& variation = *db.GetVariations()[i];
        const Place& place = plan.VariationPlace(i);
        // A variation without a tooltip is found by its name; its id is entered in either case.
        index.Add(SearchKind::Variation,
                  variation.tooltip.empty() ? variation.name : variation.tooltip, variation.id,
                  place.page, place.anchor);
    }
    const valkor::ac::AttributeDatabase& attributes = site.catalogue.Startup().attributes;
    AddAttributes(index, plan, AttributeKind::Fill, SearchKind::Fill, attributes.Fills());
    AddAttributes(index, plan, AttributeKind::Surface, SearchKind::Surface,
                  attributes.SurfaceMaterials());
    AddAttributes(index, plan, AttributeKind::BuildingMaterial, SearchKind::BuildingMaterial,
                  attributes.BuildingMaterials());
    AddAttributes(index, plan, AttributeKind::Composite, SearchKind::Composite,
                  attributes.Composites());
    return index.Script();
}

// Every attribute's preview, written once per distinct picture under a name taken from its
// contents, so that equal pictures share a file and the names stay the same from run to run.
void WritePreviews(SiteContext& site, SiteFolder& folder, unsigned jobs) {
    const valkor::ac::AttributeDatabase& db = site.catalogue.Startup().attributes;
    // `all`, `places` and `names` run in parallel: the same position in each stands for one
    // attribute, its kind and index, and its picture's file.
    std::vector<const valkor::ac::Attribute*> all;
    std::vector<std::pair<std::size_t, std::size_t>> places;
    const auto collect = [&](AttributeKind kind, const auto& list) {
        site.previews[static_cast<std::size_t>(kind)].resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            all.push_back(list[i].get());
            places.emplace_back(static_cast<std::size_t>(kind), i);
        }
    };
    collect(AttributeKind::Fill, db.Fills());
    collect(AttributeKind::Surface, db.SurfaceMaterials());
    collect(AttributeKind::BuildingMaterial, db.BuildingMaterials());
    collect(AttributeKind::Composite, db.Composites());
    std::vector<std::string> names(all.size());
    // Few pictures are distinct among many attributes: a picture seen before takes its name
    // without being hashed again, so SHA-256 runs once per distinct picture.
    std::mutex namedMutex;
    std::unordered_map<std::string, std::string> named;
    // Each call writes only its own element of `names`, which was sized beforehand, so that needs
    // no lock; the shared map does.
    ForEach(all.size(), jobs, [&](std::size_t i) {
        std::string svg = site.blocks.PreviewSvg(*all[i]);
        if (svg.empty()) {
            return;
        }
        {
            // Held for the lookup alone, so that drawing and hashing go on in parallel.
            const std::lock_guard<std::mutex> lock(namedMutex);
            if (const auto seen = named.find(svg); seen != named.end()) {
                names[i] = seen->second;
                return;
            }
        }
        // The first 20 hexadecimal digits are 80 bits of the hash, enough to keep different
        // pictures apart in practice.
        const std::string name = "previews/" + Sha256Hex(svg).substr(0, 20) + ".svg";
        {
            const std::lock_guard<std::mutex> lock(namedMutex);
            // Two threads may both have missed the same picture above and hashed it. The first to
            // get here enters the name and writes the file; the other finds the entry and leaves,
            // so no file is written twice.
            const auto [entry, added] = named.try_emplace(svg, name);
            names[i] = entry->second;
            if (!added) {
                return;
            }
        }
        folder.Write(name, svg);
    });
    // Done after all threads have finished. An attribute without a picture keeps an empty name
    // here.
    for (std::size_t i = 0; i < all.size(); ++i) {
        site.previews[places[i].first][places[i].second] = std::move(names[i]);
    }
}

// The accepted icons, copied from Icons/ to icons/ by the path validate checked.
void CopyIcons(SiteContext& site, SiteFolder& folder, const validate::Validation& validation) {
    const fs::path icons = fs::path(site.catalogue.Folder()) / kIconFolder;
    std::set<std::string> copied;
    for (const validate::AcceptedIcon& icon : validation.acceptedIcons) {
        const std::string file = "icons/" + icon.file;
        // Every accepted name is entered, even when its file has already been copied, so that
        // pages can look up an icon by either name.
        site.icons.emplace(icon.name, file);
        // Two names may lead to one file ("a.png", "./a.png").
        if (copied.insert(file).second) {
            folder.Copy(icons / fs::path(icon.file), file);
        }
    }
}

void RefuseOverlap(const fs::path& data, const fs::path& out) {
    // Resolves links and ".." so that two spellings of one folder compare equal; the weak form
    // also accepts an output folder that does not exist yet.
    const fs::path dataPath = fs::weakly_canonical(data);
    const fs::path outPath = fs::weakly_canonical(out);
    const auto inside = [](const fs::path& inner, const fs::path& outer) {
        // Compares whole path components, not characters: "/a/data" holds "/a/data/site" but not
        // "/a/database". Reaching the end of `outer` means that all of it leads `inner`, which is
        // also true of equal paths.
        const auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
        return end == outer.end();
    };
    // Both directions count, since replacing a folder that contains the catalogue would remove the
    // catalogue with it.
    if (inside(outPath, dataPath) || inside(dataPath, outPath)) {
        throw valkor::OverlappingRunFiles("--out \"" + out.string() +
                                          "\" and the catalogue's folder \"" + data.string() +
                                          "\" overlap: the report would replace the catalogue; "
                                          "name a folder outside it");
    }
}

}  // namespace

// An exception from any step leaves before Commit is reached, so a report that is only partly
// written is not committed.
ReportResult WriteReport(const ReportRequest& request) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const ReportDate date = ChooseReportDate(request.date, request.sourceDateEpoch, now);
    // Has to come before the output folder is opened for writing.
    RefuseOverlap(request.dataFolder, request.outFolder);
    SiteFolder folder(request.outFolder);
    const unsigned jobs = std::max(1U, request.jobs);

    validate::ValidationOptions options;
    options.dataFolder = request.dataFolder;
    options.jobs = jobs;
    ReportResult result;
    // The data files are hashed while they are validated.
    const auto hashing = [&request](const std::string& name) {
        // The name is copied because the task may outlive the call that starts it; the request is
        // only referred to, as it lasts until WriteReport returns.
        const auto facts = [&request, name] { return FactsOf(request.dataFolder, name); };
        try {
            return std::async(std::launch::async, facts);
        } catch (const std::system_error&) {
            // When no thread can be started, the hashing waits and runs inside get() on the
            // calling thread.
            return std::async(std::launch::deferred, facts);
        }
    };
    std::future<DataFileFacts> attributeFacts = hashing(kAttributeFileName);
    std::future<DataFileFacts> productFacts = hashing(kProductDBFileName);
    validate::ValidateCatalogue(
        options, [&](const validate::Catalogue& catalogue, const validate::Validation& validation) {
            // The plan, library, blocks and site live only as long as this callback, and the site
            // refers to the others; what is needed afterwards is copied into `result`.
            SitePlan plan(catalogue, validation);
            const validate::LibraryParts library(catalogue.Folder());
            Blocks blocks(catalogue.Startup().attributes);
            SiteContext site{
                catalogue, validation,
                plan,      library,
                blocks,    request.title.empty() ? std::string(kDefaultTitle) : request.title,
                date,      {},
                {}};
            // Icons and previews come first because they fill the context's tables of file names,
            // which the pages draw on.
            CopyIcons(site, folder, validation);
            WritePreviews(site, folder, jobs);
            // Each kind links only to kinds before it, which are laid out by then.
            for (std::size_t k = 0; k < kAttributeKinds; ++k) {
                for (const PageText& page : AttributePages(site, static_cast<AttributeKind>(k))) {
                    folder.Write(page.file, page.html);
                }
            }
            // The index first: a large one moves the types and families to pages of their own,
            // where the findings then link to them.
            const std::vector<DataFileFacts> files = {attributeFacts.get(), productFacts.get()};
            for (const PageText& page : IndexPages(site, files)) {
                folder.Write(page.file, page.html);
            }
            for (const PageText& page : FindingsPages(site)) {
                folder.Write(page.file, page.html);
            }
            const std::size_t products = catalogue.Startup().productDB.GetProducts().size();
            // Product pages are independent of each other, so they may be made in any order. The
            // threads share `site`, so making one must not change it.
            ForEach(products, jobs, [&](std::size_t i) {
                const PageText page = ProductPage(site, i);
                folder.Write(page.file, page.html);
            });
            // The page exists only when there are unlinked variations, so nothing may link to it
            // otherwise.
            if (!plan.UnlinkedVariations().empty()) {
                const PageText page = UnlinkedPage(site);
                folder.Write(page.file, page.html);
            }
            const std::string search = SearchScript(site);
            result.searchIndexSize = search.size();
            folder.Write("search-index.js", search);
            folder.Write("style.css", StyleSheet());
            folder.Write("site.js", SiteScript());
            result.problems = validation.problems.All().size();
            result.errors = validation.problems.Counts().errors;
        });
    // The totals are read once the last file is in and before Commit, so they cover the whole
    // site.
    result.files = folder.FileCount();
    result.bytes = folder.TotalSize();
    result.largestFile = folder.LargestFile();
    result.largestSize = folder.LargestFileSize();
    folder.Commit();
    result.index = folder.Target() / "index.html";
    return result;
}

}  // namespace brenk::report
