// Form6: the elastic-moduli list.
#include "elastic_moduli_list.h"

#include "beam_common/core/elastic_moduli.h"

namespace kovalt::beam {
namespace {

// The size and places are fixed twips shared by both programs; only the tip of the close button is
// taken from the options.
PickListLayout elasticModuliLayout(const QString& closeTip) {
    PickListLayout layout;
    layout.title = "Elastizitätsmodule  ";
    layout.accessibleName = "Elastizitätsmodule";
    layout.client = {6510, 2520};
    layout.heading = QString::fromStdString(ElasticModulusHeading());
    layout.headingRect = {210, 30, 7575, 195};
    layout.list = {210, 270, 6225, 1860};
    layout.closeButton = {5280, 2160, 1155, 330};
    layout.closeToolTip = closeTip;
    return layout;
}

// The rows keep the order of ElasticModulusRows, one list row for each string.
QStringList elasticModulusRows() {
    QStringList rows;
    for (const std::string& row : ElasticModulusRows())
        rows << QString::fromStdString(row);
    return rows;
}

} // namespace

Form6::Form6(QWidget* owner, ElasticModuliListOptions options)
    : PickList(owner, elasticModuliLayout(options.closeTip), elasticModulusRows(),
               [pick = options.pick](int, const QString& row) {
                   pick(QString::fromStdString(PickedElasticModulus(row.toStdString())));
               }) {
    // With unloadOnClose set, closing destroys the list; otherwise closing only hides it.
    setAttribute(Qt::WA_DeleteOnClose, options.unloadOnClose);
}

} // namespace kovalt::beam
