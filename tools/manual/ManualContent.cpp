/*
 * Composes the user manual by filling fixed Hungarian HTML templates with the labels of the user
 * interface, so that a renamed button is also renamed in the text. ValuesOf turns the labels,
 * usage names and callout numbers into a table of finished HTML snippets, Fill puts them in place
 * of the {name} marks, and ComposeManual joins the templates and arranges them in pages around the
 * figure. The badges in the text and those drawn on the figure come from separate functions and
 * are tied together only by using the same numbers.
 */
#include "tools/manual/ManualContent.hpp"

#include <map>
#include <stdexcept>

#include "resources/ResourceIds.hpp"
#include "support/TextConversion.hpp"

namespace brenk::manual {

namespace {

namespace item = brenk::resources::main_dialog;

using Values = std::map<std::string, std::string>;

// Replaces every {name} of the template with its value; a name without a value is a slip of the
// text's author.
std::string Fill(const std::string& html, const Values& values) {
    // `at` is the first character of the template not yet copied. Only the template is scanned,
    // not the inserted values, so a brace within a label comes out as it is and cannot start
    // another replacement.
    std::string filled;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = html.find('{', at);
        if (open == std::string::npos) {
            // Without a further opening brace the rest is copied as it stands. A lone closing
            // brace therefore passes as text, while an opening one cannot be written literally in
            // a template.
            filled.append(html, at);
            return filled;
        }
        // The name runs to the first closing brace after the opening one, with spaces and any
        // second opening brace included, so the marks must be written exactly like the keys and
        // cannot be nested.
        const std::size_t close = html.find('}', open);
        if (close == std::string::npos) {
            throw std::logic_error("the manual's text has an unclosed {");
        }
        const std::string name = html.substr(open + 1, close - open - 1);
        const auto value = values.find(name);
        if (value == values.end()) {
            throw std::logic_error("the manual's text names {" + name + "}, which has no value");
        }
        // Copies the text before the mark, then the value. In "A {info} gomb" open is 2 and close
        // is 7, so the name is the 4 characters from 3, "A " is copied, and the scan goes on at 8.
        filled.append(html, at, open - at).append(value->second);
        at = close + 1;
    }
}

// A reference in the text to callout n of the figure.
std::string Badge(int number) {
    // No-break spaces pad it: a breaking space inside would swallow the one after it.
    return "<span class=\"badge\">&nbsp;" + std::to_string(number) + "&nbsp;</span>";
}

// The label is plain text, so it is escaped before the tags go around it; the other way round the
// tags themselves would be escaped.
std::string Ui(const std::string& text) {
    return "<b>" + EscapeHtml(text) + "</b>";
}

// Fill inserts the values unchanged, so whatever goes into this table must already be valid HTML.
// Plain strings have to pass through Ui or EscapeHtml here.
Values ValuesOf(const UiTexts& ui, const std::string& addOnFileName) {
    // For menuPath the two labels are joined first and then passed to Ui once, which sets the
    // whole path in a single bold run, separator included.
    Values values{
        {"menu", Ui(ui.menu)},
        {"pm", Ui(ui.productManagerCommand)},
        {"menuPath", Ui(ui.menu + " \u203A " + ui.productManagerCommand)},
        {"manual", Ui(ui.manualCommand)},
        {"layout", Ui(ui.ItemText(item::LayoutLabel))},
        {"color", Ui(ui.ItemText(item::ColorLabel))},
        {"usage", Ui(ui.ItemText(item::UsageLabel))},
        {"vector", Ui(ui.ItemText(item::VectorSymbolRadio))},
        {"bitmap", Ui(ui.bitmapSymbolLabel)},
        {"empty", Ui(ui.emptySymbolLabel)},
        {"info", Ui(ui.ItemText(item::InformationButton))},
        {"create", Ui(ui.ItemText(item::CreateButton))},
        {"cancel", Ui(ui.ItemText(item::CancelButton))},
        {"addon", "<i>" + EscapeHtml(addOnFileName) + "</i>"},
    };
    // The keys count from 0, in the order of usageNames. The tools table on the second page uses
    // u0 to u6, so fewer than seven names would make Fill throw.
    for (std::size_t usage = 0; usage < ui.usageNames.size(); ++usage) {
        values["u" + std::to_string(usage)] = Ui(ui.usageNames[usage]);
    }
    // Covers the numbers that Callouts gives out. A twelfth callout needs a higher bound here
    // before the text can refer to it as {c12}; until then Fill would throw for that name.
    for (int number = 1; number <= 11; ++number) {
        values["c" + std::to_string(number)] = Badge(number);
    }
    return values;
}

// The callouts of the figure, in the order the user meets the controls.
std::vector<Callout> Callouts() {
    // The category buttons share one callout, so their ids are collected first and the badge is
    // placed on the rectangle around them all.
    std::vector<int> categories;
    for (int i = 0; i < brenk::resources::CategoryCount; ++i) {
        categories.push_back(item::CategoryButton(i));
    }
    // Changing a number here also means changing the legend and the steps that cite it, as nothing
    // checks that they agree. A negative dx moves a badge to the left: -34 puts it 34 pixels left
    // of the right edge's middle, and -14 puts it 14 pixels outside the left edge. Entries that
    // leave out dx and dy stay on their anchor.
    return {
        {1, categories, Anchor::TopLeft},
        {2, {item::FamilyPopUp}, Anchor::TopLeft},
        {3, {item::ProductList}, Anchor::TopLeft},
        {4, {item::LayoutPopUp}, Anchor::RightMiddle, -34},
        {5, {item::ColorPopUp}, Anchor::RightMiddle, -34},
        {6, {item::VariationList}, Anchor::TopLeft},
        {7, {item::UsagePopUp}, Anchor::TopLeft},
        {8, {item::VectorSymbolRadio, item::SecondSymbolRadio}, Anchor::LeftMiddle, -14},
        {9, {item::InformationButton}, Anchor::LeftMiddle},
        {10, {item::CancelButton}, Anchor::TopLeft},
        {11, {item::CreateButton}, Anchor::TopLeft},
    };
}

// Everything on the first page that comes before the figure. The text refers to the figure by
// number, and the caption in kLegend carries the same number, so the two must change together.
const char* const kFirstPage = R"(
<h1>Brenk Termékkezelő</h1>
<p class="subtitle">Felhasználói kézikönyv az ArchiCAD 20 bővítményhez</p>
<p>A Brenk Termékkezelő a Brenk építőanyag-katalógusát hozza el az ArchiCAD-be. Ön kiválaszt egy
terméket és annak egy változatát, megadja, milyen ArchiCAD-elem legyen belőle, a bővítmény pedig
elvégzi a többit: létrehozza a projektben a változathoz szükséges attribútumokat, és úgy állítja
be a választott eszköz alapértékeit, hogy a következő megrajzolt elem már a kiválasztott Brenk
termék legyen.</p>
<h2>A termékkezelő megnyitása</h2>
<p>Válassza a menüsor {menuPath} parancsát: megnyílik a termékkezelő ablaka (1.&nbsp;ábra).
Előtte a bővítmény a projekt használt könyvtárai közé veszi a mellette található
<i>Brenk_2014.lib</i> könyvtárat, ha még nincs köztük: ebben vannak a termékek könyvtári elemei.
Ugyanebben a menüben a {manual} parancs ezt a kézikönyvet nyitja meg.</p>
)";

// Follows the figure, starting with its caption. The caption says which category the dialog shows,
// so the screenshot has to be taken with that one selected. The table holds two callouts per row,
// 1 to 6 on the left and 7 to 11 on the right, which leaves the last two cells empty. Controls
// with a label of their own are named through marks, the others are described in fixed words.
const char* const kLegend = R"(
<p class="caption">1. ábra. A termékkezelő ablaka a Térburkolatok kategóriában</p>
<table class="legend" width="100%" cellspacing="0" cellpadding="2">
<tr><td width="4%">{c1}</td><td width="36%">kategóriagombok</td>
    <td width="5%">{c7}</td><td width="55%">{usage} lista: az eszköz</td></tr>
<tr><td>{c2}</td><td>termékcsalád</td><td>{c8}</td><td>a 2D szimbólum</td></tr>
<tr><td>{c3}</td><td>termékek</td><td>{c9}</td><td>{info}</td></tr>
<tr><td>{c4}</td><td>{layout} szűrő</td><td>{c10}</td><td>{cancel}</td></tr>
<tr><td>{c5}</td><td>{color} szűrő</td><td>{c11}</td><td>{create}</td></tr>
<tr><td>{c6}</td><td>változatok</td><td></td><td></td></tr>
</table>
)";

// The step numbers are not the callout numbers: step 7 points to {c8} and step 8 to {c11}. The
// category names are typed out here, so unlike the marked labels they do not follow a change in
// the user interface. In the tools table each {u} mark stands beside a fixed tool name, from the
// wall at u0 to the skylight at u6, so reordering usageNames would pair labels with the wrong
// tools without any error.
const char* const kSecondPage = R"(
<h2>Termék kiválasztása és létrehozása</h2>
<p>A számok az 1. ábra jelöléseire utalnak. Minden választás azonnal frissíti az ablak többi
részét.</p>
<p class="step"><b>1. Kategória.</b> Kattintson a bal oldali hat képes gomb {c1} egyikére:
<i>Magasépítés, Kéményrendszerek, Tetőrendszerek, Térburkolatok, Környezettechnika</i> vagy
<i>Speciális termékek</i>. A választott kategória gombja benyomva látszik. A kategória első
termékcsaládja, annak első terméke és első változata azonnal kiválasztódik, és a listákban
kijelölve látszik.</p>
<p class="step"><b>2. Termékcsalád.</b> A felső legördülő listában {c2} válassza ki a
termékcsaládot. Alatta, a terméklistában {c3} a család termékei jelennek meg.</p>
<p class="step"><b>3. Termék.</b> Kattintson a kívánt termékre {c3}. Jobbra, a változatok
között {c6} megjelennek a termék változatai, mindegyik a képével, alatta a színével és
rakásmintájával.</p>
<p class="step"><b>4. Szűkítés rakásmintára és színre.</b> Ha a termék többféle rakásmintával
vagy színben készül, a {layout} {c4} és a {color} {c5} listával szűkítheti a változatokat; a
„mind” bejegyzés nem szűr. Ha a terméknek csak egyféle rakásmintája vagy színe van, a listában a
„mind” mellett csak az az egy szerepel; ha egy lista nem kínál választást, üres, és nem
választható. Ha a szűrő elrejti a kiválasztott
változatot, a látható első változat lesz a kiválasztott; ha egy sem marad, nincs mit
létrehozni. Másik termék választásakor mindkét lista visszaáll a „mind” bejegyzésre.</p>
<p class="step"><b>5. Változat.</b> Kattintson a változat képére {c6}. A változat teljes nevét
(termék, szín, rakásminta) akkor látja, ha az egérmutatót a kép fölött tartja. Amíg másikat nem
választ, a szűrőknek megfelelő első változat a kiválasztott. A kiválasztott változat mindig
kijelölve látszik: a {create} gomb azt hozza létre.</p>
<p class="step"><b>6. Az ArchiCAD-eszköz.</b> Az {usage} listában {c7} válassza ki, milyen
ArchiCAD-elem legyen a változatból. A lista csak a változathoz engedélyezett eszközöket
kínálja:</p>
<table class="tools" width="100%" cellspacing="0" cellpadding="3">
<tr><th width="38%">bejegyzés</th><th width="16%">eszköz</th><th width="46%">amit a termékből
kap</th></tr>
<tr><td>{u0}</td><td>Fal</td><td>építőanyag és vastagság, vagy rétegzett szerkezet</td></tr>
<tr><td>{u1}</td><td>Födém</td><td>szerkezet, vastagság, felület, 2D kitöltés</td></tr>
<tr><td>{u2}</td><td>Tető</td><td>szerkezet, vastagság, felület, 2D kitöltés</td></tr>
<tr><td>{u3}</td><td>Kitöltés</td><td>a választott 2D kitöltés</td></tr>
<tr><td>{u4}</td><td>Terep</td><td>építőanyag, vastagság, felület, 2D kitöltés</td></tr>
<tr><td>{u5}</td><td>Tárgy</td><td>a termék könyvtári eleme</td></tr>
<tr><td>{u6}</td><td>Tetőablak</td><td>a termék könyvtári eleme</td></tr>
</table>
<p class="step"><b>7. A 2D szimbólum.</b> Ha a változat kínál választást, két választógomb {c8}
jelenik meg. A {vector} (ez az alapértelmezés) a változat vektoros kitöltését adja az elem 2D
képének, a {bitmap} a bittérképes kitöltését. Egyes változatoknál a második gomb {empty}: ezzel
az elem nem kap 2D kitöltést a termékből, a kitöltés eszköz pedig nem változik. Ha a változat
nem kínál választást, a gombok nem látszanak. A választás a födém, a tető, a kitöltés és a terep
eszköznél számít; a fal, a tárgy és a tetőablak nem használja.</p>
<p class="step"><b>8. Létrehozás.</b> Kattintson a {create} gombra {c11}. Az ablak bezárul, és a
bővítmény elvégzi a következő oldalon leírt lépéseket. A gomb csak akkor választható, ha van
kiválasztott változat, és az kínál ArchiCAD-eszközt. A {cancel} gomb {c10} és az ablak bezárása nem hoz létre semmit: sem
attribútumot, sem eszközbeállítást.</p>
)";

// Kept as a template of its own but set on the second page, straight after the steps, where it
// explains callout 9.
const char* const kInformation = R"(
<h2>Termékinformáció</h2>
<p>A {info} gomb {c9} a kiválasztott termék weboldalát nyitja meg az alapértelmezett
böngészőben; a termékkezelő nyitva marad. Ha a terméknek nincs weboldala, vagy a címe nem
szabályos http:// vagy https:// webcím, a gomb nem választható.</p>
)";

// Contains no marks, so Fill returns it unchanged. File and library names are literal here and
// have to be kept in step with the add-on by hand.
const char* const kCreation = R"(
<h2>Mi történik a létrehozáskor?</h2>
<p><b>Attribútumok.</b> A bővítmény a mellette található <i>brenk_attributes.xml</i> fájlból
létrehozza a projektben a változat attribútumait: kitöltéseket, felületeket, építőanyagokat és
rétegzett szerkezeteket, a hivatkozott attribútumokkal együtt (például egy rétegzett szerkezet
építőanyagaival). Ha a projektben már van azonos típusú és nevű
attribútum, a bővítmény felülírja a fájl adataival; a sorszáma nem változik, így az azt használó
elemek követik a változást.</p>
<p><b>Az eszköz alapértékei.</b> Ezután beállítja a választott eszköz alapértékeit: a falnak a
termék építőanyagát és vastagságát, vagy ha a változatnak nincs építőanyaga, az első rétegzett
szerkezetét; a födémnek és a tetőnek ugyanígy a szerkezetét, és mellé a felületét és a 2D
kitöltését; a terepnek az építőanyagát, vastagságát, felületét és 2D kitöltését; a kitöltés
eszköznek a 2D kitöltést; a tárgy és a tetőablak eszköznek a termék könyvtári elemét a
<i>Brenk_2014.lib</i> könyvtárból, a méreteivel és a paramétereivel. A katalógus centiméterben
megadott vastagsága méterben kerül az ArchiCAD-be.</p>
<p><b>Az eszköztár.</b> Végül az ArchiCAD eszköztára a választott eszközre vált, és megnyílik az
eszköz beállításainak ablaka, ahol az értékeket ellenőrizheti. Tárgynál a tárgy beállításai
nyílnak meg a termék könyvtári elemével; amit ott jóváhagy, az lesz az eszköz alapértéke. Ezután
rajzolja meg az elemet a szokott módon: a következő elem már a kiválasztott Brenk termék.</p>
)";

// Only the two button labels and the add-on's file name are filled in. The quoted messages and the
// names of the data files are literal, so a message reworded in the add-on must be reworded here
// too, or users will not find it in the table.
const char* const kThirdPage = R"(
<h2>A legutóbbi választás</h2>
<p>A termékkezelő bezárásakor, akár a {create}, akár a {cancel} gombbal, akár az ablak
bezárásával, a bővítmény megjegyzi a kategóriát, a termékcsaládot és a terméket, és a következő
megnyitáskor ezeket mutatja, a terméket kijelölve. Ha a katalógus azóta megváltozott, csak az
marad meg, ami még összetartozik; helyette a kategória vagy a család első eleme kerül elő. A
szűrőket, a változatot, az eszközt és a 2D
szimbólumot nem jegyzi meg. A választást a felhasználó beállításai között, a
<i>Graphisoft-Brenk</i> mappa <i>BrenkProductManagerData.xml</i> fájljában tartja; ha törli,
a termékkezelő az első kategóriával indul.</p>
<h2>Hibák és üzenetek</h2>
<p>A bővítmény minden futás végén az ArchiCAD jelentésablakába írja, amit talált; ha minden
rendben volt, csak üres sorok kerülnek oda. Az üzenetek angol nyelvűek:</p>
<table class="messages" width="100%" cellspacing="0" cellpadding="3">
<tr><td width="40%"><tt>File not found:</tt> és egy elérési út</td><td width="60%">Hiányzik egy
adatfájl a bővítmény mellől. Figyelmeztető ablak jelenik meg, és a termékkezelő nem
nyílik meg.</td></tr>
<tr><td><tt>Error in GS call!</tt></td><td>Egy ArchiCAD-hívás nem sikerült. Figyelmeztető ablak
jelenik meg, és a futás megszakad.</td></tr>
<tr><td><tt>Attribute was not found in xml:</tt> és egy név</td><td>Egy változat olyan
attribútumra hivatkozik, amely nincs az attribútumfájlban.</td></tr>
<tr><td><tt>Could not find reference for:</tt> és egy név</td><td>Az eszköz beállításához
szükséges attribútum hiányzik a fájlból; ez a beállítás elmarad.</td></tr>
<tr><td><tt>Could not find index of</tt> és egy név</td><td>Az attribútum nem jött létre a
projektben; ez a beállítás elmarad.</td></tr>
</table>
<p>Ha a futás figyelmeztető ablakkal szakad meg, a bővítmény a választást sem jegyzi meg. Ha egy
termék képe hiányzik, a bejegyzés kép nélkül jelenik meg.</p>
<h2>A bővítmény fájljai</h2>
<p>A bővítmény mappájában együtt kell lennie a bővítménynek ({addon}), a termékadatbázisnak
(<i>Brenk_product_DB_Current.xml</i>), az attribútumoknak (<i>brenk_attributes.xml</i>), a
könyvtárnak (<i>Brenk_2014.lib</i>), a termékek képeit tartalmazó <i>Icons</i> mappának és ennek
a kézikönyvnek (<i>Brenk_Dezovared_Vevirovoro.pdf</i>). Új katalógus telepítésekor a két
XML-fájlt, a könyvtárat és az <i>Icons</i> mappát együtt cserélje.</p>
)";

}  // namespace

// Meant to be applied once to plain text. Running it over a value that ValuesOf has finished would
// escape its tags, and they would show up as text on the page.
std::string EscapeHtml(const std::string& text) {
    return valkor::EscapeMarkup(text);
}

// A std::logic_error from Fill passes through to the caller, so a mistake in a template yields no
// manual at all instead of one with a raw mark in it.
ManualContent ComposeManual(const UiTexts& ui, const std::string& addOnFileName) {
    // Built once for all pages; the lambda below refers to it and is used only within this
    // function.
    const Values values = ValuesOf(ui, addOnFileName);
    // One text block per stretch of text: Qt drops the top margin of a document's first heading.
    const auto text = [&values](std::initializer_list<const char*> parts) {
        // The parts are joined in the given order with nothing added between them, and the marks
        // are filled in afterwards, in one pass over the whole stretch.
        std::string html;
        for (const char* part : parts) {
            html += part;
        }
        return Block{Block::Kind::Text, Fill(html, values)};
    };
    ManualContent content;
    // Uses the bare command name without Ui or escaping, because a document property is plain text
    // and would show tags and entities literally.
    content.title = ui.productManagerCommand + " \u2013 Felhasználói kézikönyv";
    content.callouts = Callouts();
    // The figure splits the first page into three blocks and carries no HTML itself. On the other
    // pages two templates share one block, since the second starts with a heading that would lose
    // its top margin in a block of its own. Step 8 of kSecondPage sends the reader to the next
    // page for the creation steps, so kCreation has to open the page after it.
    content.pages = {
        Page{{text({kFirstPage}), Block{Block::Kind::Figure, {}}, text({kLegend})}},
        Page{{text({kSecondPage, kInformation})}},
        Page{{text({kCreation, kThirdPage})}},
    };
    return content;
}

}  // namespace brenk::manual
