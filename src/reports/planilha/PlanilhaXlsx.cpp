#include "reports/planilha/PlanilhaXlsx.h"

#include "common/Excecoes.h"
#include "common/GravacaoArquivo.h"
#include "common/MotivoSistema.h"
#include "reports/planilha/ConfereXlsx.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace qarpa::relatorio {
namespace {

// Column widths, in characters of the default font.
constexpr double LarguraMinima = 12;
constexpr double LarguraMaxima = 60;
// A heading wraps past this width rather than widen its column.
constexpr double LarguraMaximaTitulo = 18;
// Room for the cell's margins and for bold text.
constexpr double Folga = 2;
constexpr double AlturaLinhaTexto = 15;
// Rows are checked for a cancel this often.
constexpr size_t LinhasEntreCancelamentos = 4096;

// The library prints its failures in English on the standard error, where
// the command line's user would read them; the failure reaches the user in
// Portuguese through the exception. The standard error points to /dev/null
// while the library works.
class SemMensagensDaBiblioteca {
public:
    SemMensagensDaBiblioteca() {
        std::fflush(stderr);
        const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nulo < 0) return;
        salvo_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (salvo_ >= 0) ::dup2(nulo, STDERR_FILENO);
        ::close(nulo);
    }
    ~SemMensagensDaBiblioteca() {
        if (salvo_ < 0) return;
        std::fflush(stderr);
        ::dup2(salvo_, STDERR_FILENO);
        ::close(salvo_);
    }
    SemMensagensDaBiblioteca(const SemMensagensDaBiblioteca&) = delete;
    SemMensagensDaBiblioteca& operator=(const SemMensagensDaBiblioteca&) = delete;

private:
    int salvo_ = -1;
};

struct LiberaPasta {
    void operator()(lxw_workbook* pasta) const { lxw_workbook_free(pasta); }
};
using Pasta = std::unique_ptr<lxw_workbook, LiberaPasta>;

[[noreturn]] void Falha(const QString& arquivo, const QString& motivo) {
    throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo %1: %2.").arg(arquivo, motivo));
}

// The library reports a failure by its own code; the system's reason, when
// a call of the system failed, says more to the user.
[[noreturn]] void FalhaBiblioteca(const QString& arquivo, lxw_error erro, int erroSistema) {
    if (erroSistema != 0) Falha(arquivo, MotivoDoSistema(erroSistema));
    if (erro == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        Falha(arquivo, QString::fromUtf8("um texto passa do tamanho que uma célula de planilha admite"));
    Falha(arquivo, QString::fromUtf8("a biblioteca de planilhas falhou (código %1)").arg(int(erro)));
}

// The formats of a cell by the kind of its column, plain and bold.
class Formatos {
public:
    explicit Formatos(lxw_workbook* pasta) {
        titulo_ = workbook_add_format(pasta);
        format_set_bold(titulo_);
        format_set_text_wrap(titulo_);
        format_set_align(titulo_, LXW_ALIGN_VERTICAL_TOP);
        format_set_bottom(titulo_, LXW_BORDER_THIN);
        for (const bool negrito : {false, true}) {
            const auto novo = [&](const char* numero) {
                lxw_format* formato = workbook_add_format(pasta);
                if (negrito) format_set_bold(formato);
                if (numero) format_set_num_format(formato, numero);
                return formato;
            };
            porTipo_[negrito][int(TipoColuna::Texto)] = negrito ? novo(nullptr) : nullptr;
            // Typing into a code cell keeps it a text.
            porTipo_[negrito][int(TipoColuna::Codigo)] = novo("@");
            // Shown as #.##0,00 by a spreadsheet set to Brazilian Portuguese.
            porTipo_[negrito][int(TipoColuna::Valor)] = novo("#,##0.00");
            porTipo_[negrito][int(TipoColuna::Data)] = novo("dd/mm/yyyy");
        }
    }

    lxw_format* titulo() const { return titulo_; }
    lxw_format* negrito() const { return porTipo_[1][int(TipoColuna::Texto)]; }
    lxw_format* celula(TipoColuna tipo, bool negrito) const { return porTipo_[negrito][int(tipo)]; }

private:
    lxw_format* titulo_ = nullptr;
    lxw_format* porTipo_[2][4] = {};
};

// A day as the reports write it, dd/mm/yyyy; nothing for another text. A
// long report has tens of thousands of dates: read without a parser.
std::optional<lxw_datetime> LeData(const QString& texto) {
    if (texto.size() != 10 || texto[2] != QLatin1Char('/') || texto[5] != QLatin1Char('/')) return std::nullopt;
    const auto numero = [&texto](qsizetype inicio, qsizetype tamanho) {
        int valor = 0;
        for (qsizetype i = inicio; i < inicio + tamanho; ++i) {
            if (!texto[i].isDigit()) return -1;
            valor = valor * 10 + texto[i].digitValue();
        }
        return valor;
    };
    const int dia = numero(0, 2), mes = numero(3, 2), ano = numero(6, 4);
    // A spreadsheet's dates begin in 1900.
    if (ano < 1900 || !QDate::isValid(ano, mes, dia)) return std::nullopt;
    return lxw_datetime{ano, mes, dia, 0, 0, 0};
}

// Writes the cells one row after the other, as the constant-memory mode
// requires, keeping the widest content of each column.
class Folha {
public:
    Folha(lxw_worksheet* folha, const Formatos& formatos, const QString& arquivo, size_t colunas)
        : folha_(folha), formatos_(formatos), arquivo_(arquivo), larguras_(colunas, LarguraMinima) {}

    // The lines above the table run over the empty cells beside them and
    // leave the widths to the table.
    void texto(lxw_row_t linha, lxw_col_t coluna, const QString& valor, lxw_format* formato,
               bool dentroDaTabela = true) {
        if (valor.isEmpty()) return;
        // A line break inside a cell is a line feed alone; a CR would be
        // stored escaped, and shown as such by some readers.
        QString texto = valor;
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Always a text cell: a name that starts with "=" is shown, never run.
        confere(worksheet_write_string(folha_, linha, coluna, texto.toUtf8().constData(), formato));
        if (dentroDaTabela) alarga(coluna, double(valor.size()));
        conta(linha);
    }

    void valor(lxw_row_t linha, lxw_col_t coluna, const Decimal& valor, lxw_format* formato) {
        // The amount printed, to the cent; a double holds it exactly enough
        // for the spreadsheet to show the same digits.
        const QString texto = valor.Formata(2);
        confere(worksheet_write_number(folha_, linha, coluna, texto.toDouble(), formato));
        conta(linha);
        // The thousands points the format adds.
        const qsizetype digitos = texto.size() - 3 - (texto.startsWith(QLatin1Char('-')) ? 1 : 0);
        alarga(coluna, double(texto.size() + (digitos - 1) / 3));
    }

    void data(lxw_row_t linha, lxw_col_t coluna, const QString& valor, lxw_format* formato) {
        std::optional<lxw_datetime> momento = LeData(valor);
        if (!momento) return texto(linha, coluna, valor, nullptr);
        confere(worksheet_write_datetime(folha_, linha, coluna, &*momento, formato));
        alarga(coluna, 10);
        conta(linha);
    }

    void titulo(lxw_row_t linha, lxw_col_t coluna, const QString& valor) {
        confere(worksheet_write_string(folha_, linha, coluna, valor.toUtf8().constData(), formatos_.titulo()));
        alarga(coluna, std::min(double(valor.size()), LarguraMaximaTitulo));
        conta(linha);
    }

    // What the sheet holds so far.
    const ConteudoFolha& conteudo() const { return conteudo_; }

    void ajustaColunas() {
        for (size_t coluna = 0; coluna < larguras_.size(); ++coluna)
            worksheet_set_column(folha_, lxw_col_t(coluna), lxw_col_t(coluna),
                                 std::min(larguras_[coluna] + Folga, LarguraMaxima), nullptr);
    }

private:
    void conta(lxw_row_t linha) {
        ++conteudo_.celulas;
        if (conteudo_.linhas == 0 || linha != ultimaLinha_) ++conteudo_.linhas;
        ultimaLinha_ = linha;
    }

    void alarga(lxw_col_t coluna, double largura) {
        if (coluna < larguras_.size()) larguras_[coluna] = std::max(larguras_[coluna], largura);
    }

    void confere(lxw_error erro) const {
        // A cell is only kept in memory here: no call of the system to blame.
        if (erro != LXW_NO_ERROR) FalhaBiblioteca(arquivo_, erro, 0);
    }

    lxw_worksheet* folha_;
    const Formatos& formatos_;
    const QString& arquivo_;
    std::vector<double> larguras_;
    ConteudoFolha conteudo_;
    lxw_row_t ultimaLinha_ = 0;
};

// The heading row tall enough for its longest title wrapped at the widest
// a heading makes its column.
double AlturaTitulos(const Planilha& planilha) {
    qsizetype maior = TituloTipoLinha.size();
    for (const ColunaPlanilha& coluna : planilha.colunas) maior = std::max(maior, coluna.titulo.size());
    // Lines break between words, so a line holds less than the full width.
    const int linhas = int(std::ceil(double(maior) * 1.25 / LarguraMaximaTitulo));
    return AlturaLinhaTexto * std::max(1, linhas);
}

// Printed as the report is: landscape on A4, as wide as the page, the
// heading on every page, with the grid.
void PreparaImpressao(lxw_worksheet* folha, lxw_row_t linhaTitulos) {
    constexpr uint8_t A4 = 9;
    worksheet_set_landscape(folha);
    worksheet_set_paper(folha, A4);
    worksheet_fit_to_pages(folha, 1, 0);
    worksheet_repeat_rows(folha, linhaTitulos, linhaTitulos);
    worksheet_gridlines(folha, LXW_SHOW_ALL_GRIDLINES);
}

}  // namespace

void GravaXlsx(const Planilha& planilha, const QString& arquivo, const std::function<bool()>& cancelado) {
    GravacaoArquivo gravacao(arquivo, GravacaoArquivo::Escritor::BibliotecaPorNome);
    const SemMensagensDaBiblioteca silencio;
    // The library's own temporary files go beside the file, not into a
    // /tmp that may be small or in memory; it removes each one as soon as
    // it has opened it, so none outlives the process.
    const QByteArray pastaTemporaria = QFile::encodeName(QFileInfo(arquivo).absolutePath());
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    opcoes.tmpdir = const_cast<char*>(pastaTemporaria.constData());
    opcoes.use_zip64 = LXW_TRUE;
    errno = 0;
    Pasta pasta(workbook_new_opt(QFile::encodeName(gravacao.caminhoTemporario()).constData(), &opcoes));
    if (!pasta) FalhaBiblioteca(arquivo, LXW_ERROR_CREATING_XLSX_FILE, errno);
    // The sheet opens its temporary file in the folder.
    errno = 0;
    lxw_worksheet* folha = workbook_add_worksheet(pasta.get(), planilha.nome.toUtf8().constData());
    if (!folha) FalhaBiblioteca(arquivo, LXW_ERROR_CREATING_TMPFILE, errno);
    const Formatos formatos(pasta.get());
    Folha escrita(folha, formatos, arquivo, planilha.colunas.size() + 1);

    // A line above the table in two cells, its name and what follows it,
    // so that a long entity name runs over the empty cells beside it.
    lxw_row_t linha = 0;
    for (const QStringList& campos : planilha.cabecalho) {
        escrita.texto(linha, 0, campos.value(0), linha == 0 ? formatos.negrito() : nullptr, false);
        escrita.texto(linha, 1, campos.mid(1).join(SeparadorCabecalhoXlsx), nullptr, false);
        ++linha;
    }
    const lxw_row_t linhaTitulos = ++linha;
    worksheet_set_row(folha, linhaTitulos, AlturaTitulos(planilha), nullptr);
    escrita.titulo(linhaTitulos, 0, TituloTipoLinha);
    for (size_t c = 0; c < planilha.colunas.size(); ++c)
        escrita.titulo(linhaTitulos, lxw_col_t(c + 1), planilha.colunas[c].titulo);

    LinhaPlanilha dados;
    for (size_t indice = 0; indice < planilha.linhas; ++indice) {
        if (cancelado && indice % LinhasEntreCancelamentos == 0 && cancelado()) throw Abortado();
        planilha.preenche(indice, dados);
        linha = linhaTitulos + 1 + lxw_row_t(indice);
        const bool total = dados.tipo == TipoLinhaTotal;
        escrita.texto(linha, 0, dados.tipo, total ? formatos.negrito() : nullptr);
        for (size_t c = 0; c < dados.celulas.size() && c < planilha.colunas.size(); ++c) {
            const TipoColuna tipo = planilha.colunas[c].tipo;
            lxw_format* formato = formatos.celula(tipo, total);
            const lxw_col_t coluna = lxw_col_t(c + 1);
            if (const Decimal* valor = std::get_if<Decimal>(&dados.celulas[c]))
                escrita.valor(linha, coluna, *valor, formato);
            else if (tipo == TipoColuna::Data)
                escrita.data(linha, coluna, std::get<QString>(dados.celulas[c]), formato);
            else
                escrita.texto(linha, coluna, std::get<QString>(dados.celulas[c]), formato);
        }
    }

    escrita.ajustaColunas();
    worksheet_freeze_panes(folha, linhaTitulos + 1, 0);
    PreparaImpressao(folha, linhaTitulos);
    worksheet_autofilter(folha, linhaTitulos, 0, linhaTitulos + lxw_row_t(planilha.linhas),
                         lxw_col_t(planilha.colunas.size()));
    errno = 0;
    // workbook_close frees the workbook whatever it answers.
    if (const lxw_error erro = workbook_close(pasta.release()); erro != LXW_NO_ERROR)
        FalhaBiblioteca(arquivo, erro, errno);
    // The library does not check every write of its own temporary files:
    // a disk full for a moment could leave rows out of a file it calls done.
    ConfereFolhaXlsx(gravacao.caminhoTemporario(), arquivo, escrita.conteudo());
    gravacao.conclui(cancelado);
}

}  // namespace qarpa::relatorio
