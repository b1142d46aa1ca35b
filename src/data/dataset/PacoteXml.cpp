#include "data/dataset/PacoteXml.h"

#include "common/Excecoes.h"
#include "common/GravacaoArquivo.h"
#include "data/dataset/ConversaoCampo.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace qarpa {

namespace {

struct TipoPacote {
    const char* fieldtype;
    const char* subtype;  // nullptr: no SUBTYPE attribute
    TipoCampo tipo;
};

// The first entry of each kind is the one written; the others are read too.
constexpr TipoPacote kTipos[] = {
    {"string", nullptr, TipoCampo::Texto},
    {"string", "FixedChar", TipoCampo::TextoFixo},
    {"i4", nullptr, TipoCampo::Inteiro},
    {"fixed", nullptr, TipoCampo::Decimal},
    {"r8", nullptr, TipoCampo::Flutuante},
    {"date", nullptr, TipoCampo::Data},
    {"time", nullptr, TipoCampo::Hora},
    {"SQLdateTime", nullptr, TipoCampo::DataHora},
    {"bin.hex", "Text", TipoCampo::Memo},
    {"boolean", nullptr, TipoCampo::Booleano},
    {"string.uni", nullptr, TipoCampo::Texto},
    {"string.uni", "FixedChar", TipoCampo::TextoFixo},
    {"i1", nullptr, TipoCampo::Inteiro},
    {"i2", nullptr, TipoCampo::Inteiro},
    {"i8", nullptr, TipoCampo::Inteiro},
    {"ui1", nullptr, TipoCampo::Inteiro},
    {"ui2", nullptr, TipoCampo::Inteiro},
    {"ui4", nullptr, TipoCampo::Inteiro},
    {"fixedFMT", nullptr, TipoCampo::Decimal},
    {"r4", nullptr, TipoCampo::Flutuante},
    {"dateTime", nullptr, TipoCampo::DataHora},
    {"bin.hex", "WideText", TipoCampo::Memo},
};

[[noreturn]] void PacoteInvalido(const QString& motivo)
{
    throw ErroDataset(QStringLiteral("Invalid XML data packet: ") + motivo);
}

DefCampo LeCampo(const QXmlStreamAttributes& atributos)
{
    DefCampo campo;
    campo.nome = atributos.value(QLatin1String("attrname")).toString();
    const auto fieldtype = atributos.value(QLatin1String("fieldtype"));
    const auto subtype = atributos.value(QLatin1String("SUBTYPE"));
    const TipoPacote* tipo = std::find_if(std::begin(kTipos), std::end(kTipos), [&](const TipoPacote& t) {
        return fieldtype == QLatin1String(t.fieldtype)
            && (t.subtype ? subtype == QLatin1String(t.subtype) : subtype != QLatin1String("FixedChar"));
    });
    if (campo.nome.isEmpty() || tipo == std::end(kTipos))
        PacoteInvalido(QStringLiteral("field '%1' of type '%2' is not supported").arg(campo.nome, fieldtype.toString()));
    campo.tipo = tipo->tipo;
    campo.tamanho = atributos.value(QLatin1String("WIDTH")).toInt();
    campo.escala = atributos.value(QLatin1String("DECIMALS")).toInt();
    campo.obrigatorio = atributos.value(QLatin1String("required")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return campo;
}

// "hh:mm:sszzz" (milliseconds glued to the seconds) becomes "hh:mm:ss.zzz".
QString HoraDoPacote(const QString& hora)
{
    return hora.size() > 8 ? hora.left(8) + QLatin1Char('.') + hora.mid(8) : hora;
}

QString HoraParaPacote(const QString& hora)
{
    return hora.left(8) + (hora.size() > 9 ? hora.mid(9) : QStringLiteral("000"));
}

QString DataDoPacote(const QString& data)
{
    return data.size() == 8 ? data.mid(6) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.left(4) : data;
}

// "dd/MM/yyyy" becomes "yyyymmdd".
QString DataParaPacote(const QString& data)
{
    return data.mid(6, 4) + data.mid(3, 2) + data.left(2);
}

// The packet's own notation of dates and times, turned into text that the
// field conversion reads.
QString ValorDoPacote(TipoCampo tipo, const QString& texto)
{
    switch (tipo) {
    case TipoCampo::Data:
        return DataDoPacote(texto);
    case TipoCampo::Hora:
        return HoraDoPacote(texto);
    case TipoCampo::DataHora: {
        const int t = texto.indexOf(QLatin1Char('T'));
        return t < 0 ? DataDoPacote(texto) : DataDoPacote(texto.left(t)) + QLatin1Char(' ') + HoraDoPacote(texto.mid(t + 1));
    }
    default:
        return texto;
    }
}

QString ValorParaPacote(TipoCampo tipo, const QString& valor)
{
    switch (tipo) {
    case TipoCampo::Data:
        return DataParaPacote(valor);
    case TipoCampo::Hora:
        return HoraParaPacote(valor);
    case TipoCampo::DataHora:
        return DataParaPacote(valor) + QLatin1Char('T') + HoraParaPacote(valor.mid(11));
    case TipoCampo::Booleano:
        return valor.toUpper();
    default:
        return valor;
    }
}

// Walks a data packet: each row is handed over as it is read, with the
// fields declared before it. Returns the fields.
std::vector<DefCampo> Percorre(QXmlStreamReader& leitor, const LinhaPacote& linha)
{
    std::vector<DefCampo> campos;
    bool temPacote = false;
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto nome = leitor.name();
        if (nome == QLatin1String("DATAPACKET")) {
            temPacote = true;
        } else if (nome == QLatin1String("FIELD")) {
            DefCampo campo = LeCampo(leitor.attributes());
            // Fields are found by name, without regard to case: a second one would never be read.
            if (std::any_of(campos.begin(), campos.end(), [&campo](const DefCampo& outro) {
                    return outro.nome.compare(campo.nome, Qt::CaseInsensitive) == 0;
                }))
                PacoteInvalido(QStringLiteral("field '%1' is declared twice").arg(campo.nome));
            campos.push_back(std::move(campo));
        } else if (nome == QLatin1String("ROW")) {
            const QXmlStreamAttributes atributos = leitor.attributes();
            Valores valores(campos.size());
            for (size_t i = 0; i < campos.size(); ++i) {
                if (atributos.hasAttribute(campos[i].nome))
                    valores[i] = NormalizaValor(campos[i], ValorDoPacote(campos[i].tipo, atributos.value(campos[i].nome).toString()));
            }
            linha(campos, std::move(valores), leitor.device() ? leitor.device()->pos() : leitor.characterOffset());
        }
    }
    if (leitor.hasError())
        PacoteInvalido(leitor.errorString());
    if (!temPacote)
        PacoteInvalido(QStringLiteral("no DATAPACKET element"));
    return campos;
}

void Carrega(Dataset& dataset, QXmlStreamReader& leitor)
{
    std::vector<Valores> linhas;
    std::vector<DefCampo> campos =
        Percorre(leitor, [&linhas](const std::vector<DefCampo>&, Valores&& valores, qint64) { linhas.push_back(std::move(valores)); });
    dataset.carrega(std::move(campos), std::move(linhas));
}

const TipoPacote& TipoEscrito(TipoCampo tipo)
{
    return *std::find_if(std::begin(kTipos), std::end(kTipos), [tipo](const TipoPacote& t) { return t.tipo == tipo; });
}

void Escreve(const Dataset& dataset, QXmlStreamWriter& escritor)
{
    escritor.writeStartDocument(QStringLiteral("1.0"), true);
    escritor.writeStartElement(QStringLiteral("DATAPACKET"));
    escritor.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    escritor.writeStartElement(QStringLiteral("METADATA"));
    escritor.writeStartElement(QStringLiteral("FIELDS"));
    for (const DefCampo& campo : dataset.campos()) {
        const TipoPacote& tipo = TipoEscrito(campo.tipo);
        escritor.writeEmptyElement(QStringLiteral("FIELD"));
        escritor.writeAttribute(QStringLiteral("attrname"), campo.nome);
        escritor.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(tipo.fieldtype));
        if (campo.tipo == TipoCampo::Decimal)
            escritor.writeAttribute(QStringLiteral("DECIMALS"), QString::number(campo.escala));
        if (campo.tamanho > 0 && campo.tipo != TipoCampo::Memo)
            escritor.writeAttribute(QStringLiteral("WIDTH"), QString::number(campo.tamanho));
        if (tipo.subtype)
            escritor.writeAttribute(QStringLiteral("SUBTYPE"), QLatin1String(tipo.subtype));
        if (campo.obrigatorio)
            escritor.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
    }
    escritor.writeEndElement();  // FIELDS
    escritor.writeEmptyElement(QStringLiteral("PARAMS"));
    escritor.writeEndElement();  // METADATA
    escritor.writeStartElement(QStringLiteral("ROWDATA"));
    for (const Valores& valores : dataset.linhasGravadas()) {
        escritor.writeEmptyElement(QStringLiteral("ROW"));
        for (size_t i = 0; i < valores.size(); ++i) {
            const DefCampo& campo = dataset.campos()[i];
            if (valores[i])
                escritor.writeAttribute(campo.nome, ValorParaPacote(campo.tipo, *valores[i]));
        }
    }
    escritor.writeEndDocument();
}

}  // namespace

void CarregaPacoteXml(Dataset& dataset, const QString& texto)
{
    QXmlStreamReader leitor(texto);
    Carrega(dataset, leitor);
}

namespace {

// Runs `le` on a reader over the file at `caminho`.
template <typename Leitura>
void LeArquivo(const QString& caminho, Leitura le)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroArquivo(QStringLiteral("Cannot open file \"%1\": %2").arg(caminho, arquivo.errorString()));
    QXmlStreamReader leitor(&arquivo);
    le(leitor);
}

}  // namespace

void CarregaArquivoXml(Dataset& dataset, const QString& caminho)
{
    LeArquivo(caminho, [&dataset](QXmlStreamReader& leitor) { Carrega(dataset, leitor); });
}

void PercorreArquivoXml(const QString& caminho, const LinhaPacote& linha)
{
    LeArquivo(caminho, [&linha](QXmlStreamReader& leitor) { Percorre(leitor, linha); });
}

QString GeraPacoteXml(const Dataset& dataset)
{
    QString texto;
    QXmlStreamWriter escritor(&texto);
    Escreve(dataset, escritor);
    return texto;
}

void SalvaArquivoXml(const Dataset& dataset, const QString& caminho)
{
    GravacaoArquivo arquivo(caminho);
    QXmlStreamWriter escritor(&arquivo.dispositivo());
    Escreve(dataset, escritor);
    arquivo.conclui();
}

}  // namespace qarpa
