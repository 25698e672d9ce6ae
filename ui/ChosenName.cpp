#include "ChosenName.h"

namespace torvanel {

namespace {

// At start the stamp is the goblin.
QString& stored()
{
    static QString name = QStringLiteral("Goblin");
    return name;
}

}  // namespace

void setChosenName(std::string_view name)
{
    stored() = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString chosenName() { return stored(); }

}  // namespace torvanel
