#include "export/comparacao/ComparaArquivos.h"

#include "common/Excecoes.h"
#include "export/comparacao/ChavesRegistro.h"
#include "export/comparacao/OrdenacaoExterna.h"
#include "export/formato/Layouts.h"
#include "export/formato/PeriodosReferencia.h"
#include "export/verificacao/VerificaCampos.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <future>
#include <set>
#include <tuple>

namespace qarpa {
namespace {

constexpr qint64 TamanhoLinha = TamanhoRegistro + 2;  // CR LF
constexpr qint64 LinhasPorBloco = 4096;

// Court codes of entities past this many are not told apart: a file of a
// municipality has a few dozen.
constexpr std::size_t EntidadesGuardadas = 1000;

// The field of that name; a name may repeat (the blanks), `ocorrencia`
// counts from 0.
const CampoLayout& CampoPorNome(const LayoutRegistro& layout, const char* nome, int ocorrencia = 0)
{
    for (const CampoLayout& campo : layout.campos)
        if (std::strcmp(campo.origem.nome, nome) == 0 && ocorrencia-- == 0) return campo;
    throw Erro(QStringLiteral("campo %1 ausente do registro %2").arg(QLatin1String(nome), QLatin1String(layout.registro)));
}

// An export file read line by line, each a whole record with its CR LF, and
// any of its lines read again by number.
class ArquivoRegistros {
public:
    explicit ArquivoRegistros(const QString& caminho) : arquivo_(caminho), nome_(QFileInfo(caminho).fileName())
    {
        const QFileInfo info(caminho);
        if (info.exists() && !info.isFile())
            throw ErroArquivo(QStringLiteral("%1 não é um arquivo comum").arg(caminho));
        if (!arquivo_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw ErroArquivo(QStringLiteral("não foi possível ler %1: %2").arg(caminho, arquivo_.errorString()));
        bloco_.resize(LinhasPorBloco * TamanhoLinha);
    }

    const QString& nome() const { return nome_; }

    // The next line's record; false at the end of the file.
    bool proxima(QByteArrayView& registro, qint64& numero)
    {
        if (posicao_ == carregado_) {
            carregado_ = arquivo_.read(bloco_.data(), bloco_.size());
            if (carregado_ < 0) throw ErroArquivo(QStringLiteral("erro ao ler %1: %2").arg(nome_, arquivo_.errorString()));
            posicao_ = 0;
            if (carregado_ == 0) return false;
        }
        numero = ++linhas_;
        if (carregado_ - posicao_ < TamanhoLinha || bloco_[posicao_ + TamanhoRegistro] != '\r' ||
            bloco_[posicao_ + TamanhoRegistro + 1] != '\n')
            throw ErroArquivo(QStringLiteral("%1, linha %2: não é um registro de %3 caracteres terminado em CR LF "
                                             "(qarpa-cli verificar mostra o problema)")
                                  .arg(nome_)
                                  .arg(numero)
                                  .arg(TamanhoRegistro));
        registro = QByteArrayView(bloco_.constData() + posicao_, TamanhoRegistro);
        posicao_ += TamanhoLinha;
        return true;
    }

    QByteArray linha(qint64 numero)
    {
        QByteArray registro(TamanhoRegistro, Qt::Uninitialized);
        if (!arquivo_.seek((numero - 1) * TamanhoLinha) || arquivo_.read(registro.data(), TamanhoRegistro) != TamanhoRegistro)
            throw ErroArquivo(QStringLiteral("erro ao reler %1, linha %2: %3").arg(nome_).arg(numero).arg(arquivo_.errorString()));
        return registro;
    }

private:
    QFile arquivo_;
    QString nome_;
    QByteArray bloco_;
    qint64 carregado_ = 0;
    qint64 posicao_ = 0;
    qint64 linhas_ = 0;
};

struct ItemConteudo {
    quint64 conteudo[2];
    quint64 chave;
    qint64 linha;
    qint64 contabil;
    qint32 ordem;
};

struct PorConteudo {
    bool operator()(const ItemConteudo& a, const ItemConteudo& b) const
    {
        return std::tie(a.conteudo[0], a.conteudo[1]) < std::tie(b.conteudo[0], b.conteudo[1]);
    }
};

// A record with no equal in the other file.
struct ItemAvulso {
    quint64 chave;
    qint64 linha;
    qint32 ordem;
};

struct PorChave {
    bool operator()(const ItemAvulso& a, const ItemAvulso& b) const
    {
        return std::tie(a.ordem, a.chave, a.linha) < std::tie(b.ordem, b.chave, b.linha);
    }
};

struct ItemDiferenca {
    qint64 linhaEnviado;
    qint64 linhaNovo;
    qint32 tipo;  // DiferencaRegistro::Tipo

    qint64 linhaDeOrdem() const { return linhaNovo > 0 ? linhaNovo : linhaEnviado; }
};

struct PorTipoELinha {
    bool operator()(const ItemDiferenca& a, const ItemDiferenca& b) const
    {
        return std::make_tuple(a.tipo, a.linhaDeOrdem()) < std::make_tuple(b.tipo, b.linhaDeOrdem());
    }
};

using OrdenacaoConteudo = OrdenacaoExterna<ItemConteudo, PorConteudo>;
using OrdenacaoAvulsos = OrdenacaoExterna<ItemAvulso, PorChave>;
using OrdenacaoDiferencas = OrdenacaoExterna<ItemDiferenca, PorTipoELinha>;

// What one reading of a file tells besides its keys.
struct Leitura {
    std::array<qint64, 5> registros{};
    QString ano;
    QString referencia;  // empty when neither record 000 nor the name tells it
    std::set<QByteArray> entidades;
};

Leitura LeArquivo(ArquivoRegistros& arquivo, OrdenacaoConteudo& chaves)
{
    static const CampoLayout& entidade = CampoPorNome(Layout100, "ORGAOQAR");
    static const CampoLayout& contabil = CampoPorNome(Layout100, "SEQUENCIA_CONTABIL");
    Leitura leitura;
    QByteArrayView registro;
    qint64 numero = 0;
    while (arquivo.proxima(registro, numero)) {
        const int ordem = OrdemTipoRegistro(registro.first(3));
        if (ordem < 0 || (numero == 1) != (ordem == 0))
            throw ErroArquivo(QStringLiteral("%1, linha %2: registro \"%3\" %4 (qarpa-cli verificar mostra o problema)")
                                  .arg(arquivo.nome())
                                  .arg(numero)
                                  .arg(TextoVisivel(registro.first(3)),
                                       ordem < 0 ? QStringLiteral("desconhecido")
                                                 : numero == 1 ? QStringLiteral("na primeira linha, em vez do 000")
                                                               : QStringLiteral("fora da primeira linha")));
        ++leitura.registros[std::size_t(ordem)];
        if (ordem == 0) {
            const LayoutRegistro& layout = LayoutDaLinha(registro, 0);
            leitura.ano = ValorCampo(registro, CampoPorNome(layout, "MEXER"));
            leitura.referencia = ValorCampo(registro, CampoPorNome(layout, "REFERENCIA"));
            if (ItemReferencia(leitura.referencia).isEmpty()) leitura.referencia = ReferenciaDoArquivo(arquivo.nome());
        } else if (ordem != 4 && leitura.entidades.size() < EntidadesGuardadas) {
            // Records 010, 020 and 100 keep the court code at the same place.
            leitura.entidades.insert(VerificadorCampos::trecho(registro, entidade).toByteArray());
        }
        const ChavesRegistro chavesRegistro = CalculaChaves(registro, ordem);
        bool lido = false;
        const qint64 numeroContabil =
            ordem == OrdemRegistro100 ? VerificadorCampos::trecho(registro, contabil).toLongLong(&lido) : 0;
        chaves.acrescenta({{chavesRegistro.conteudo[0], chavesRegistro.conteudo[1]},
                           chavesRegistro.chave,
                           numero,
                           lido ? numeroContabil : -1,
                           ordem});
    }
    if (numero == 0) throw ErroArquivo(QStringLiteral("%1 está vazio").arg(arquivo.nome()));
    return leitura;
}

QString TextoEntidades(const std::set<QByteArray>& entidades)
{
    QStringList codigos;
    for (const QByteArray& codigo : entidades) codigos << TextoVisivel(codigo);
    return codigos.isEmpty() ? QStringLiteral("nenhuma") : codigos.join(QStringLiteral(", "));
}

QString TextoPeriodo(const Leitura& leitura)
{
    return QStringLiteral("referência %1 de %2")
        .arg(leitura.referencia.isEmpty() ? QStringLiteral("desconhecida") : leitura.referencia, leitura.ano);
}

// Each field that differs, by the layout of each record (record 000 may be
// of another generation in each file), numbering aside.
std::vector<CampoDiferente> CamposDiferentes(QByteArrayView enviado, QByteArrayView novo, int ordem)
{
    const LayoutRegistro& layoutEnviado = LayoutDaLinha(enviado, ordem);
    const LayoutRegistro& layoutNovo = LayoutDaLinha(novo, ordem);
    std::vector<CampoDiferente> campos;
    for (const CampoLayout& campo : layoutNovo.campos) {
        if (CampoDeNumeracao(campo)) continue;
        const int ocorrencia = int(std::count_if(layoutNovo.campos.begin(), layoutNovo.campos.begin() + (campo.numero - 1),
                                                 [&campo](const CampoLayout& c) {
                                                     return std::strcmp(c.origem.nome, campo.origem.nome) == 0;
                                                 }));
        const CampoLayout& anterior = CampoPorNome(layoutEnviado, campo.origem.nome, ocorrencia);
        if (VerificadorCampos::trecho(enviado, anterior) == VerificadorCampos::trecho(novo, campo)) continue;
        campos.push_back({campo.numero, QString::fromLatin1(campo.origem.nome), ValorCampo(enviado, anterior),
                          ValorCampo(novo, campo)});
    }
    return campos;
}

}  // namespace

ResultadoComparacao ComparaArquivosExportacao(const QString& caminhoEnviado, const QString& caminhoNovo,
                                              const DestinoComparacao& destino, std::size_t memoria)
{
    ResultadoComparacao resultado;
    // Two sorters are filled or read at any time.
    const std::size_t porOrdenacao = memoria / 2;
    try {
        ArquivoRegistros enviado(caminhoEnviado);
        ArquivoRegistros novo(caminhoNovo);
        OrdenacaoConteudo conteudoEnviado(porOrdenacao), conteudoNovo(porOrdenacao);
        // The two files are read at once, each by a thread of its own.
        std::future<Leitura> leituraNovo =
            std::async(std::launch::async, [&novo, &conteudoNovo] { return LeArquivo(novo, conteudoNovo); });
        const Leitura lidoEnviado = LeArquivo(enviado, conteudoEnviado);
        const Leitura lidoNovo = leituraNovo.get();
        resultado.registrosEnviado = lidoEnviado.registros;
        resultado.registrosNovo = lidoNovo.registros;

        const bool referenciasDiferentes = !lidoEnviado.referencia.isEmpty() && !lidoNovo.referencia.isEmpty() &&
                                           lidoEnviado.referencia != lidoNovo.referencia;
        if (lidoEnviado.ano != lidoNovo.ano || referenciasDiferentes) {
            resultado.estado = ResultadoComparacao::Estado::PeriodosDiferentes;
            resultado.motivo = QStringLiteral("períodos diferentes: o enviado é da %1, o novo da %2")
                                   .arg(TextoPeriodo(lidoEnviado), TextoPeriodo(lidoNovo));
            return resultado;
        }
        if (lidoEnviado.entidades != lidoNovo.entidades) {
            resultado.estado = ResultadoComparacao::Estado::EntidadesDiferentes;
            resultado.motivo = QStringLiteral("entidades diferentes (códigos do Tribunal): o enviado tem %1, o novo %2")
                                   .arg(TextoEntidades(lidoEnviado.entidades), TextoEntidades(lidoNovo.entidades));
            return resultado;
        }

        if (destino.registrosContados) destino.registrosContados(resultado);

        // Records equal but for their numbering pair up; the others wait.
        OrdenacaoAvulsos avulsosEnviado(porOrdenacao / 2), avulsosNovo(porOrdenacao / 2);
        conteudoEnviado.ordena();
        conteudoNovo.ordena();
        const PorConteudo menor;
        ItemConteudo a{}, b{};
        bool temA = conteudoEnviado.proximo(a), temB = conteudoNovo.proximo(b);
        while (temA || temB) {
            if (temA && (!temB || menor(a, b))) {
                avulsosEnviado.acrescenta({a.chave, a.linha, a.ordem});
                temA = conteudoEnviado.proximo(a);
            } else if (!temA || menor(b, a)) {
                avulsosNovo.acrescenta({b.chave, b.linha, b.ordem});
                temB = conteudoNovo.proximo(b);
            } else {
                if (a.ordem == OrdemRegistro100 && a.contabil != b.contabil) ++resultado.renumerados;
                temA = conteudoEnviado.proximo(a);
                temB = conteudoNovo.proximo(b);
            }
        }

        // Of the records left, those of the same key pair up in file order.
        OrdenacaoDiferencas diferencas(porOrdenacao);
        avulsosEnviado.ordena();
        avulsosNovo.ordena();
        ItemAvulso x{}, y{};
        bool temX = avulsosEnviado.proximo(x), temY = avulsosNovo.proximo(y);
        while (temX || temY) {
            const bool mesmaChave = temX && temY && x.ordem == y.ordem && x.chave == y.chave;
            if (mesmaChave) {
                diferencas.acrescenta({x.linha, y.linha, qint32(DiferencaRegistro::Tipo::Alterado)});
                temX = avulsosEnviado.proximo(x);
                temY = avulsosNovo.proximo(y);
            } else if (temX && (!temY || std::tie(x.ordem, x.chave) < std::tie(y.ordem, y.chave))) {
                diferencas.acrescenta({x.linha, 0, qint32(DiferencaRegistro::Tipo::SoNoEnviado)});
                temX = avulsosEnviado.proximo(x);
            } else {
                diferencas.acrescenta({0, y.linha, qint32(DiferencaRegistro::Tipo::SoNoNovo)});
                temY = avulsosNovo.proximo(y);
            }
        }

        diferencas.ordena();
        ItemDiferenca d{};
        while (diferencas.proximo(d)) {
            DiferencaRegistro diferenca;
            diferenca.tipo = DiferencaRegistro::Tipo(d.tipo);
            diferenca.linhaEnviado = d.linhaEnviado;
            diferenca.linhaNovo = d.linhaNovo;
            const QByteArray registroEnviado = d.linhaEnviado > 0 ? enviado.linha(d.linhaEnviado) : QByteArray();
            const QByteArray registroNovo = d.linhaNovo > 0 ? novo.linha(d.linhaNovo) : QByteArray();
            const QByteArray& principal = d.linhaEnviado > 0 ? registroEnviado : registroNovo;
            const int ordem = OrdemTipoRegistro(QByteArrayView(principal).first(3));
            diferenca.registro = QString::fromLatin1(TiposRegistro[std::size_t(ordem)]);
            diferenca.identificacao = IdentificaRegistro(principal, ordem);
            switch (diferenca.tipo) {
            case DiferencaRegistro::Tipo::Alterado:
                ++resultado.alterados;
                diferenca.campos = CamposDiferentes(registroEnviado, registroNovo, ordem);
                break;
            case DiferencaRegistro::Tipo::SoNoEnviado: ++resultado.soNoEnviado; break;
            case DiferencaRegistro::Tipo::SoNoNovo: ++resultado.soNoNovo; break;
            }
            destino.diferenca(diferenca);
        }
        resultado.estado = ResultadoComparacao::Estado::Comparados;
    } catch (const Erro& erro) {
        resultado.estado = ResultadoComparacao::Estado::Ilegivel;
        resultado.motivo = erro.mensagem();
    }
    return resultado;
}

}  // namespace qarpa
