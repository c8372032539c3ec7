/*
 * Shows a project's JSON as a three-column tree and reports which attribute the current entry
 * belongs to. Show discards all entries and builds them anew, carrying the selection and the open
 * groups across the rebuild. Attribute entries carry their type and index as item data, which
 * links the tree to the AttributeChosen signal: Choose climbs from the current entry to the one
 * with that data, and ChooseAttribute searches for it. Signals are blocked during a rebuild, so
 * Show ends by calling Choose itself.
 */
#include "platform/archicad_sim/ProjectBrowser.hpp"

#include <QHeaderView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItemIterator>
#include <QVariant>
#include <string>

#include "platform/host/AttributeRecords.hpp"

namespace platform::sim {

namespace {

using Json = nlohmann::ordered_json;

// A string is shown without JSON quotes; anything else becomes its compact JSON text, so 12 reads
// "12" and an empty list "[]". Invalid UTF-8 in the dumped text is replaced instead of throwing.
QString Text(const Json& value) {
    return QString::fromStdString(value.is_string()
                                      ? value.get<std::string>()
                                      : value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The parent takes ownership of the new item, so callers may drop the returned pointer; clear()
// later deletes the whole tree.
QTreeWidgetItem* Add(QTreeWidgetItem* parent, const QString& entry, const QString& value = {},
                     const QString& guid = {}) {
    return new QTreeWidgetItem(parent, QStringList{entry, value, guid});
}

// A value's fields as children; lists and records open further levels.
void AddFields(QTreeWidgetItem* parent, const Json& value) {
    for (const auto& [key, field] : value.items()) {
        // Empty lists and records have no children to open, so they become leaves that show "[]"
        // or "{}". For a list, items() gives the positions "0", "1" and so on as keys.
        if (field.is_structured() && !field.empty()) {
            AddFields(Add(parent, QString::fromStdString(key)), field);
        } else {
            Add(parent, QString::fromStdString(key), Text(field));
        }
    }
}

struct Group {
    const char* member;
    const char* title;
    platform::AttributeType type;
};

// `member` is the key of the list in the project's JSON and `title` the text in the tree. The
// first words of the titles must stay distinct, because Show tells the groups apart by them.
constexpr Group kAttributeGroups[] = {
    {"fills", "Fills", platform::AttributeType::Fill},
    {"surfaceMaterials", "Surface materials", platform::AttributeType::SurfaceMaterial},
    {"buildingMaterials", "Building materials", platform::AttributeType::BuildingMaterial},
    {"composites", "Composites", platform::AttributeType::Composite},
};

// An attribute's entry holds its type and index, for the pane that shows it.
constexpr int kTypeRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

// The entry of the attribute that `item` is or belongs to, or null.
QTreeWidgetItem* AttributeEntry(QTreeWidgetItem* item) {
    // Only attribute entries have data under kTypeRole, so the climb passes field entries at any
    // depth. From a group or another branch it runs off the top and gives null.
    while (item != nullptr && !item->data(0, kTypeRole).isValid()) {
        item = item->parent();
    }
    return item;
}

QString Counted(const char* title, const Json& list) {
    return QString("%1 (%2)").arg(title).arg(list.size());
}

}  // namespace

ProjectBrowser::ProjectBrowser(QWidget* parent) : QTreeWidget(parent) {
    // Mouse, keyboard and setCurrentItem all arrive through this one signal, so a choice made by
    // ChooseAttribute is reported just like a click.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { Choose(current); });
    setColumnCount(3);
    setHeaderLabels({"Project", "Value", "GUID"});
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnWidth(0, 260);
    setColumnWidth(1, 280);
}

void ProjectBrowser::Choose(QTreeWidgetItem* current) {
    QTreeWidgetItem* entry = AttributeEntry(current);
    emit AttributeChosen(entry ? entry->data(0, kTypeRole).toInt() : 0,
                         entry ? entry->data(0, kIndexRole).toInt() : 0);
}

bool ProjectBrowser::ChooseAttribute(int type, int index) {
    for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
        // Both numbers have to match, since an index may occur once under each type.
        if ((*it)->data(0, kTypeRole) == type && (*it)->data(0, kIndexRole) == index) {
            setCurrentItem(*it);
            scrollToItem(*it);
            return true;
        }
    }
    return false;
}

void ProjectBrowser::Show(const Json& project) {
    // Type and index are copied out as values because clear() below deletes the entry `chosen`
    // points to. With no attribute chosen both stay invalid variants.
    QTreeWidgetItem* chosen = AttributeEntry(currentItem());
    const QVariant chosenType = chosen ? chosen->data(0, kTypeRole) : QVariant();
    const QVariant chosenIndex = chosen ? chosen->data(0, kIndexRole) : QVariant();
    QTreeWidgetItem* again = nullptr;
    QSet<QString> open;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            if (group->child(j)->isExpanded()) {
                // The key is the group's text and the child's first word, which drops a count that
                // may change: "Fills (3)" under "Attributes" is kept as "Attributes/Fills" and
                // still matches when it reads "Fills (4)".
                open.insert(group->text(0) + "/" + group->child(j)->text(0).section(' ', 0, 0));
            }
        }
    }
    // The rebuild passes through no current entry and others: the pane hears the end alone.
    const bool wasBlocked = blockSignals(true);
    clear();

    auto* attributes = new QTreeWidgetItem(this, QStringList{"Attributes"});
    for (const Group& group : kAttributeGroups) {
        // The project is const, so operator[] can't add a missing key: every member read in this
        // function has to be present in the JSON.
        const Json& list = project["attributes"][group.member];
        QTreeWidgetItem* type = Add(attributes, Counted(group.title, list));
        for (const Json& attribute : list) {
            QTreeWidgetItem* entry = Add(type, "#" + Text(attribute["index"]),
                                         Text(attribute["name"]), Text(attribute["guid"]));
            const int typeNumber = static_cast<int>(group.type);
            // get<int>() throws on a value that isn't a number, so an index of another kind is
            // stored as 0 while its text is still shown as it stands.
            const int index =
                attribute["index"].is_number_integer() ? attribute["index"].get<int>() : 0;
            entry->setData(0, kTypeRole, typeNumber);
            entry->setData(0, kIndexRole, index);
            if (chosenType == typeNumber && chosenIndex == index) {
                // Only noted here; the entry is made current once the tree is complete.
                again = entry;
            }
            AddFields(entry, attribute);
        }
    }
    auto* defaults = new QTreeWidgetItem(this, QStringList{"Tool defaults"});
    for (const auto& [tool, fields] : project["defaults"].items()) {
        AddFields(Add(defaults, QString::fromStdString(tool)), fields);
    }
    new QTreeWidgetItem(
        this,
        QStringList{"Toolbox", project["toolbox"].is_null() ? "(none)" : Text(project["toolbox"])});
    auto* libraries =
        new QTreeWidgetItem(this, QStringList{Counted("Libraries in use", project["libraries"])});
    for (const Json& library : project["libraries"]) {
        Add(libraries, Text(library));
    }
    auto* parts =
        new QTreeWidgetItem(this, QStringList{Counted("Library parts", project["libraryParts"])});
    for (const Json& part : project["libraryParts"]) {
        AddFields(Add(parts, "#" + Text(part["index"]), Text(part["file"]), Text(part["id"])),
                  part);
    }
    auto* requests =
        new QTreeWidgetItem(this, QStringList{Counted("Requests sent", project["requests"])});
    for (const Json& request : project["requests"]) {
        Add(requests, Text(request["request"]), Text(request["tool"]));
    }

    // The attribute lists and the defaults of the toolbox's tool are what a create changes: they
    // are open; the rest stays as the user left it.
    const QString toolbox = project["toolbox"].is_null() ? QString() : Text(project["toolbox"]);
    // Expansion is set after all items are in place, because an item has to be in the tree for
    // setExpanded to take effect. The top level is opened each time; the remembered keys decide
    // for the second level.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = topLevelItem(i);
        group->setExpanded(true);
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem* child = group->child(j);
            child->setExpanded(
                group == attributes || (group == defaults && child->text(0) == toolbox) ||
                open.contains(group->text(0) + "/" + child->text(0).section(' ', 0, 0)));
        }
    }
    // Whether the chosen attribute is still there or gone, the pane follows.
    setCurrentItem(again);
    // The previous state is restored instead of a plain unblock, so a caller that had blocked the
    // signals itself keeps them blocked.
    blockSignals(wasBlocked);
    // setCurrentItem ran while signals were blocked, so the choice is announced by hand. When the
    // attribute is gone `again` is null and type 0, index 0 goes out.
    Choose(again);
}

}  // namespace platform::sim
