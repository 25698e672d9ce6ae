#pragma once

#include <QIdentityProxyModel>

namespace torvanel {

// A file dialog's list with the sizes and dates written by the program's
// locale: Qt's file model writes them by the system's, which on many
// machines is English or C ("19 Dec 2026", "564.80 KiB") beside the German
// texts. Dates carry the whole year ("19.12.2026 17:54").
class LocaleFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace torvanel
