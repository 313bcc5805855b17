// What a file dialog's program filter shows on Linux, where programs have
// no extension: folders and the files the user may execute.
#pragma once

#include <QSortFilterProxyModel>

namespace win {

// A proxy between a file dialog and its file system model; while inactive
// it shows every row the dialog's name filters let through.
class TExecutableFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void SetActive(bool active);
  // The file system model keeps its own order (folders first); the proxy
  // only hides rows.
  void sort(int column, Qt::SortOrder order) override;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  bool active_ = false;
};

}  // namespace win
