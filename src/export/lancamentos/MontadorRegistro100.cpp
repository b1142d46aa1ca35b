#include "export/lancamentos/MontadorRegistro100.h"

#include "common/ConverteInteiro.h"
#include "common/Funcoes.h"
#include "data/firebird/Comando.h"
#include "export/formato/CampoRapido.h"
#include "export/formato/ErroLayout.h"
#include "export/formato/Layouts.h"
#include "export/lancamentos/DevolveCodre.h"
#include "export/lancamentos/LicitacoesExportacao.h"
#include "export/lancamentos/PessoasPeriodo.h"

#include <array>
#include <utility>

namespace qarpa {
namespace {

// The layout values that the writer works out instead of reading a column.
enum Calculado : int {
    SequenciaContabil, Evento, Historico, Complemento, Fonte, LicTipo, LicProcesso, LicData, LicResumo,
    LicApuracao, LicPublicacao, LicDataPublicacao, LicValor, CpfOrdenador, CpfContador, Natureza, LicCodigoTce,
    TotalCalculados
};

constexpr std::array<std::pair<const char*, Calculado>, TotalCalculados> nomesCalculados{{
    {"SEQUENCIA_CONTABIL", SequenciaContabil},
    {"EVTCE", Evento},
    {"HISTOTCE", Historico},
    {"HISTOTCE_COMPLEM", Complemento},
    {"FONTE_RECURSO", Fonte},
    {"LICITACAO_TIPO", LicTipo},
    {"LICITACAO_PROCESSO", LicProcesso},
    {"LICITACAO_DATALIC", LicData},
    {"LICITACAO_RESUMO_OBJETO", LicResumo},
    {"LICITACAO_TIPO_APURACAO", LicApuracao},
    {"LICITACAO_TIPOPUBL", LicPublicacao},
    {"LICITACAO_DTPUB", LicDataPublicacao},
    {"LICITACAO_VALORADJUDIC", LicValor},
    {"CPF_ORDENADOR", CpfOrdenador},
    {"CPF_CONTADOR", CpfContador},
    {"NATUREZA_OU_RECEITA", Natureza},
    {"LICITACAO_CODTCE", LicCodigoTce},
}};

int IndiceCalculado(const char* nome)
{
    for (const auto& [calculado, indice] : nomesCalculados)
        if (qstrcmp(calculado, nome) == 0) return indice;
    return -1;
}

bool GrupoFonteValido(int grupo)
{
    return grupo == 1 || grupo == 2 || grupo == 3 || grupo == 6 || grupo == 9;
}

bool CodigoFonteValido(int codigo)
{
    static constexpr std::array<std::pair<int, int>, 14> faixas{{
        {0, 2}, {4, 6}, {8, 9}, {11, 11}, {13, 13}, {15, 17}, {19, 19}, {21, 22}, {24, 24},
        {29, 33}, {36, 43}, {45, 48}, {50, 68}, {70, 81},
    }};
    for (const auto& [de, ate] : faixas)
        if (codigo >= de && codigo <= ate) return true;
    return false;
}

QString DezDigitos(const QString& numero)
{
    return ZeroEsquerda(numero, 10);
}

int Coluna(const fb::Comando& consulta, const char* nome)
{
    const int indice = consulta.indiceColuna(QLatin1String(nome));
    if (indice < 0)
        throw ErroLayout(QStringLiteral("Registro 100: a consulta de lançamentos não tem a coluna %1")
                             .arg(QLatin1String(nome)));
    return indice;
}

}  // namespace

MontadorRegistro100::MontadorRegistro100(const DadosExportacao& dados, const fb::Comando& consulta,
                                         const PessoasPeriodo& pessoas, const LicitacoesExportacao& licitacoes)
    : pessoas_(pessoas),
      licitacoes_(licitacoes),
      // Sources are checked neither in the year-end file nor before 2014.
      checaFontes_(dados.Referencia != QLatin1String("999") && ConverteInteiro(dados.Ano) >= 2014),
      design_(dados.design),
      calculados_(TotalCalculados),
      sequencia_(Coluna(consulta, "SEQUENCIA")),
      evtce_(Coluna(consulta, "EVTCE")),
      histotce_(Coluna(consulta, "HISTOTCE")),
      complemento_(Coluna(consulta, "HISTOTCE_COMPLEM")),
      fonInduso_(Coluna(consulta, "FONINDUSO")),
      fonGrupo_(Coluna(consulta, "FONGRUPO")),
      fonCodigo_(Coluna(consulta, "FONCODIGO")),
      cdcatec_(Coluna(consulta, "CDCATEC")),
      subdesdobro_(Coluna(consulta, "SUBDESDOBRO")),
      codre_(Coluna(consulta, "CODRE")),
      empresa_(Coluna(consulta, "EMPRESA")),
      numlic_(Coluna(consulta, "NUMLIC")),
      proclic_(Coluna(consulta, "PROCLIC")),
      anoDoc_(Coluna(consulta, "ANO_DOC"))
{
    calculados_[SequenciaContabil] = QStringLiteral("0");
    for (const CampoLayout& campo : Layout100.campos) {
        const int posicao = campo.posicao - 1;
        switch (campo.origem.tipo) {
        case OrigemCampo::Tipo::Constante:
            calculados_.push_back(QString::fromUtf8(campo.origem.conteudo));
            campos_.push_back({&campo, -1, int(calculados_.size()) - 1});
            break;
        case OrigemCampo::Tipo::NumeroLinha:
            posicaoSequencia_ = posicao;
            campos_.push_back({&campo, -1, SequenciaContabil});  // zeros until written
            break;
        case OrigemCampo::Tipo::ValorNomeado: {
            const int calculado = IndiceCalculado(campo.origem.conteudo);
            if (calculado == SequenciaContabil) posicaoSequenciaContabil_ = posicao;
            campos_.push_back({&campo, calculado < 0 ? Coluna(consulta, campo.origem.conteudo) : -1, calculado});
            break;
        }
        }
    }
}

QString MontadorRegistro100::texto(const LinhaConsulta& valores, int coluna)
{
    return valores[std::size_t(coluna)].value_or(QString());
}

void MontadorRegistro100::monta(const LinhaConsulta& valores, LinhaMontada& saida)
{
    QStringList& mensagens = saida.mensagens;
    mensagens.clear();
    const QString controle = texto(valores, sequencia_);
    const QString sufixoControle = QStringLiteral(" - Controle: ") + controle;

    QString evento = texto(valores, evtce_);
    if (evento.trimmed().isEmpty()) {
        mensagens.append(QStringLiteral("Código do Evento QAR não pode ser vazio!") + sufixoControle);
        evento = QStringLiteral("0000");
    }
    calculados_[Evento] = evento;

    QString historico = texto(valores, histotce_);
    if (historico.isEmpty()) {
        mensagens.append(QStringLiteral("Código do Histórico QAR não pode ser vazio!") + sufixoControle);
        historico = QStringLiteral("00000");
    }
    calculados_[Historico] = historico;

    // Control characters go before the test: a complement of nothing else is empty.
    QString complemento = SemCaracteresDeControle(texto(valores, complemento_));
    if (complemento.trimmed().isEmpty()) {
        complemento = QStringLiteral("Controle: ") + DezDigitos(controle);
    } else if (design_) {
        complemento += QStringLiteral(" (SEQ.CONTAB:") + DezDigitos(controle) + QLatin1Char(')');
    }
    calculados_[Complemento] = complemento;

    const QString grupo = texto(valores, fonGrupo_);
    const QString codigo = texto(valores, fonCodigo_);
    if (checaFontes_) {
        if (!grupo.trimmed().isEmpty() && !GrupoFonteValido(ConverteInteiro(grupo)))
            mensagens.append(QStringLiteral("Grupo da Fonte (") + grupo + QStringLiteral(") inválido para o QAR!") +
                             sufixoControle);
        if (!codigo.isEmpty() && !CodigoFonteValido(ConverteInteiro(codigo)))
            mensagens.append(QStringLiteral("Código da Fonte (") + codigo + QStringLiteral(") inválido para o QAR!") +
                             sufixoControle);
    }
    calculados_[Fonte] = texto(valores, fonInduso_) + grupo + codigo + QStringLiteral("000000");

    const QString empresa = texto(valores, empresa_);
    DadosLicitacao licitacao = licitacoes_.procura(texto(valores, numlic_), texto(valores, proclic_), empresa,
                                                   texto(valores, anoDoc_));
    if (!licitacao.mensagemModalidade.isEmpty()) mensagens.append(licitacao.mensagemModalidade);
    calculados_[LicTipo] = std::move(licitacao.tipo);
    calculados_[LicProcesso] = std::move(licitacao.processo);
    calculados_[LicData] = std::move(licitacao.datalic);
    calculados_[LicResumo] = std::move(licitacao.resumoObjeto);
    calculados_[LicApuracao] = std::move(licitacao.tipoApuracao);
    calculados_[LicPublicacao] = std::move(licitacao.tipoPubl);
    calculados_[LicDataPublicacao] = std::move(licitacao.dtpub);
    calculados_[LicValor] = std::move(licitacao.valorAdjudic);
    calculados_[LicCodigoTce] = std::move(licitacao.codtce);

    calculados_[CpfOrdenador] = pessoas_.Retorna(QStringLiteral("1"), empresa);
    if (calculados_[CpfOrdenador].trimmed().isEmpty())
        mensagens.append(QStringLiteral("Ordenador não informado!") + sufixoControle);
    calculados_[CpfContador] = pessoas_.Retorna(QStringLiteral("2"), empresa);
    if (calculados_[CpfContador].trimmed().isEmpty())
        mensagens.append(QStringLiteral("Contador não informado!") + sufixoControle);

    QString natureza;
    const QString catec = texto(valores, cdcatec_);
    if (!catec.isEmpty()) natureza = SoNumero(catec) + texto(valores, subdesdobro_);
    const QString codre = texto(valores, codre_);
    if (natureza.trimmed().isEmpty() && !codre.trimmed().isEmpty()) {
        QString receita = codre;
        DEVOLVE_CODRE(receita);
        natureza = receita.left(10).leftJustified(10, QLatin1Char(' '));
    }
    if (natureza.trimmed().isEmpty()) natureza = QStringLiteral("0");
    calculados_[Natureza] = SoNumero(natureza);

    if (!licitacao.mensagemCodigoTce.isEmpty()) mensagens.append(licitacao.mensagemCodigoTce);

    QString& linha = saida.linha;
    linha.resize(0);
    linha.reserve(TamanhoRegistro);
    for (const Campo& campo : campos_)
        AcrescentaCampo(linha, campo.layout->tipo,
                        campo.coluna >= 0 ? texto(valores, campo.coluna) : calculados_[campo.calculado],
                        campo.layout->tamanho);
}

}  // namespace qarpa
