#pragma once
// XML data packets of the client-dataset library: DATAPACKET Version="2.0"
// with METADATA/FIELDS/FIELD (attrname, fieldtype, WIDTH, DECIMALS, SUBTYPE,
// required) and ROWDATA/ROW, one attribute per non-NULL column. Dates are
// written yyyymmdd, times hh:mm:sszzz and timestamps yyyymmddThh:mm:sszzz.
#include "data/dataset/Dataset.h"

#include <functional>

namespace qarpa {

// Replaces the dataset's fields and rows and opens it; the change log is
// empty. Throws ErroDataset for a text that is not a data packet.
void CarregaPacoteXml(Dataset& dataset, const QString& texto);
void CarregaArquivoXml(Dataset& dataset, const QString& caminho);  // ErroArquivo when unreadable

// The rows of a data-packet file one at a time, none kept: `linha` gets the
// fields declared, the row's values as CarregaArquivoXml would hold them, and
// how many bytes of the file were read so far. Throws as
// CarregaArquivoXml does, also after rows were handed over.
using LinhaPacote = std::function<void(const std::vector<DefCampo>& campos, Valores&& valores, qint64 lidos)>;
void PercorreArquivoXml(const QString& caminho, const LinhaPacote& linha);

// Every posted row in natural order, without the change log.
QString GeraPacoteXml(const Dataset& dataset);
void SalvaArquivoXml(const Dataset& dataset, const QString& caminho);

}  // namespace qarpa
