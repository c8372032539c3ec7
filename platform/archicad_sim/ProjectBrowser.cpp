/*
 * Shows a project's JSON as a tree with three columns. Show builds the whole tree anew on each
 * call: it notes which second-level entries are open, clears the tree, adds one top-level item for
 * each section and then sets what is open. Each item belongs to the parent it is made with, so
 * clearing the tree also deletes the items below.
 */
#include "platform/archicad_sim/ProjectBrowser.hpp"

#include <QHeaderView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>

namespace platform::sim {

namespace {

using Json = nlohmann::ordered_json;

// A string is shown without the quotes that a dump would add. Other values appear as JSON text,
// such as 3 or null.
QString Text(const Json& value) {
    return QString::fromStdString(value.is_string()
                                      ? value.get<std::string>()
                                      : value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QTreeWidgetItem* Add(QTreeWidgetItem* parent, const QString& entry, const QString& value = {},
                     const QString& guid = {}) {
    return new QTreeWidgetItem(parent, QStringList{entry, value, guid});
}

// A value's fields as children; lists and records open further levels.
void AddFields(QTreeWidgetItem* parent, const Json& value) {
    // For a list, items() gives the positions as keys, so its elements are labelled "0", "1" and
    // so on.
    for (const auto& [key, field] : value.items()) {
        // An empty list or record becomes a plain row that shows [] or {}; as a parent without
        // children it would look like an entry with no value.
        if (field.is_structured() && !field.empty()) {
            AddFields(Add(parent, QString::fromStdString(key)), field);
        } else {
            Add(parent, QString::fromStdString(key), Text(field));
        }
    }
}

// Pairs the name of a list under "attributes" in the JSON with its title in the tree. The array's
// order is the order shown.
struct Group {
    const char* member;
    const char* title;
};

constexpr Group kAttributeGroups[] = {
    {"fills", "Fills"},
    {"surfaceMaterials", "Surface materials"},
    {"buildingMaterials", "Building materials"},
    {"composites", "Composites"},
};

QString Counted(const char* title, const Json& list) {
    return QString("%1 (%2)").arg(title).arg(list.size());
}

}  // namespace

ProjectBrowser::ProjectBrowser(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(3);
    setHeaderLabels({"Project", "Value", "GUID"});
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // These are starting widths; the interactive mode lets the user drag them.
    setColumnWidth(0, 260);
    setColumnWidth(1, 280);
}

void ProjectBrowser::Show(const Json& project) {
    // Collected before clear(), which deletes the items that hold this state. Only the second
    // level is remembered, so deeper levels are closed after each call.
    QSet<QString> open;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j) {
            if (group->child(j)->isExpanded()) {
                // The child's text counts only up to its first space, which leaves out a list's
                // size: "Fills (3)" and "Fills (4)" both give "Attributes/Fills".
                open.insert(group->text(0) + "/" + group->child(j)->text(0).section(' ', 0, 0));
            }
        }
    }
    clear();

    auto* attributes = new QTreeWidgetItem(this, QStringList{"Attributes"});
    for (const Group& group : kAttributeGroups) {
        // The project is const, so operator[] cannot add a missing member, and reading one is
        // undefined. Each member that this method names must therefore be present, even if its
        // list is empty.
        const Json& list = project["attributes"][group.member];
        QTreeWidgetItem* type = Add(attributes, Counted(group.title, list));
        // The row itself carries index, name and GUID; below it come all the fields, these three
        // included.
        for (const Json& attribute : list) {
            AddFields(Add(type, "#" + Text(attribute["index"]), Text(attribute["name"]),
                          Text(attribute["guid"])),
                      attribute);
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
    // A library part's id takes the GUID column.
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
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = topLevelItem(i);
        // Top-level items are opened on each call, even those the user had closed.
        group->setExpanded(true);
        for (int j = 0; j < group->childCount(); ++j) {
            QTreeWidgetItem* child = group->child(j);
            // The groups are compared by pointer, so their titles play no part. If the toolbox is
            // "Wall", for example, the entry "Wall" opens under the tool defaults, while another
            // tool's entry opens only if its key was collected above.
            child->setExpanded(
                group == attributes || (group == defaults && child->text(0) == toolbox) ||
                open.contains(group->text(0) + "/" + child->text(0).section(' ', 0, 0)));
        }
    }
}

}  // namespace platform::sim
