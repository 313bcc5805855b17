/*
 * Decides row by row which entries of a QFileSystemModel are shown, and hands sorting to the
 * source model.
 */
#include "executable_filter.h"

#include <QFileSystemModel>

namespace win {

void TExecutableFilter::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  // Makes the proxy ask filterAcceptsRow again for rows it has already decided.
  invalidateFilter();
}

void TExecutableFilter::sort(int column, Qt::SortOrder order) {
  if (sourceModel()) sourceModel()->sort(column, order);
}

bool TExecutableFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (!active_ || !files) return true;
  const QFileInfo file = files->fileInfo(files->index(sourceRow, 0, sourceParent));
  // Folders stay visible so that the user can still move through them.
  return file.isDir() || (file.isFile() && file.isExecutable());
}

}  // namespace win
