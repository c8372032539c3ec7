/*
 * Serves entries to Qt's views as a flat list: Append, Remove and Clear change the vector between
 * Qt's begin and end calls, so attached views stay in step, and data answers by role.
 */
#include "platform/dg/qt/EntryModel.hpp"

#include <iterator>

namespace DG::detail {

int EntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant EntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) {
        return {};
    }
    const Entry& entry = At(index.row());
    if (role == Qt::DisplayRole) {
        return entry.text;
    }
    if (role == Qt::DecorationRole && !entry.icon.isNull()) {
        return entry.icon;
    }
    if (role == CaptionRole) {
        return entry.caption;
    }
    return {};
}

Qt::ItemFlags EntryModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void EntryModel::Append(std::vector<Entry>& batch) {
    if (batch.empty()) {
        return;
    }
    // The last row is inclusive: 3 entries added to 5 take rows 5 to 7. An empty batch would put
    // it before the first.
    beginInsertRows(QModelIndex(), Count(), Count() + static_cast<int>(batch.size()) - 1);
    entries.insert(entries.end(), std::make_move_iterator(batch.begin()),
                   std::make_move_iterator(batch.end()));
    // Moved-from entries remain in the caller's batch; emptying it makes it ready to refill.
    batch.clear();
    endInsertRows();
}

void EntryModel::Remove(int row) {
    // The row must exist; nothing here checks it.
    beginRemoveRows(QModelIndex(), row, row);
    entries.erase(entries.begin() + row);
    endRemoveRows();
}

void EntryModel::Clear() {
    beginResetModel();
    entries.clear();
    endResetModel();
}

}  // namespace DG::detail
