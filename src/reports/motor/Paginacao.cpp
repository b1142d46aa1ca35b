/*
 * Lays out a Layout's bands onto pages, turning each visible item into drawn items whose text is
 * resolved and whose place is in millimetres from the paper's top left corner. Montador keeps the
 * page being filled and the vertical position y_. monta builds one band for one record, and coloca
 * places it and breaks the page when it would cross the page footer. novaPagina and fechaPagina
 * add the title, the headers and the footers. After every record is placed, numeraPaginas fills in
 * the page numbers, because only then is the total known.
 */
#include "common/Excecoes.h"
#include "reports/motor/Documento.h"
#include "common/FormataValor.h"
#include "reports/motor/Fontes.h"

#include <cmath>

namespace qarpa::relatorio {

// This scans every page in order and returns copies of the matching items in placement order.
std::vector<ItemDesenhado> Documento::itens(const QString& nome) const {
    std::vector<ItemDesenhado> achados;
    for (const Pagina& pagina : paginas)
        for (const ItemDesenhado& item : pagina.itens)
            if (item.nome == nome) achados.push_back(item);
    return achados;
}

namespace {

bool EhTexto(TipoItem tipo) { return tipo == TipoItem::Rotulo || tipo == TipoItem::Dado || tipo == TipoItem::Pagina; }

// The longest start of the text that fits the width.
QString Corta(const QString& texto, const Fonte& fonte, double larguraMm) {
    // Drops one character at a time from the end, measuring each shorter start; an empty text, or
    // one whose first character does not fit, gives an empty string.
    qsizetype cabe = texto.size();
    while (cabe > 0 && LarguraTextoMm(fonte, texto.left(cabe)) > larguraMm) --cabe;
    return texto.left(cabe);
}

// An amount wider than its box: the largest size, in tenths of a point,
// at which every digit fits.
Fonte CabeNaLargura(Fonte fonte, const QString& texto, double larguraMm) {
    const double largura = LarguraTextoMm(fonte, texto);
    if (largura <= larguraMm) return fonte;
    // The first guess is proportional, rounded down to tenths: 10 pt text 30 mm wide in a 24 mm
    // box gives floor(10·24/30·10)/10 = 8.0 pt. It is then lowered by 0.1 pt while still too wide,
    // stopping at 1 pt.
    fonte.pontos = std::floor(fonte.pontos * larguraMm / largura * 10) / 10;
    while (fonte.pontos > 1 && LarguraTextoMm(fonte, texto) > larguraMm) fonte.pontos -= 0.1;
    return fonte;
}

// Greedy word wrap; a word longer than the width is cut.
QStringList Quebra(const QString& texto, const Fonte& fonte, double larguraMm) {
    QStringList linhas;
    QString linha;
    // Splits on spaces only, so runs of spaces collapse into one.
    for (const QString& palavra : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
        // The first word of a line is always taken, even when it is wider than the box; Corta
        // trims it when the line is emitted.
        if (linha.isEmpty() || LarguraTextoMm(fonte, tentativa) <= larguraMm) {
            linha = tentativa;
            continue;
        }
        linhas << Corta(linha, fonte, larguraMm);
        linha = palavra;
    }
    // An empty or all-blank text still yields one empty line, so the item keeps one line's height.
    if (!linha.isEmpty() || linhas.isEmpty()) linhas << Corta(linha, fonte, larguraMm);
    return linhas;
}

// One band placed for one record: its items resolved and its real height.
struct BandaMontada {
    std::vector<ItemDesenhado> itens;  // places relative to the band's top left corner
    double altura = 0;
};

class Montador {
public:
    Montador(const Layout& layout, const Dados& dados, const AndamentoPaginas& andamento)
        : layout_(layout), dados_(dados), andamento_(andamento) {
        const QPageSize papel(layout.papel);
        const QSizeF tamanho = papel.size(QPageSize::Millimeter);
        // In landscape the paper's height is its portrait width.
        alturaPapel_ = layout.orientacao == QPageLayout::Landscape ? tamanho.width() : tamanho.height();
        // The margins are zero here because every item place already includes them.
        documento_.pagina = QPageLayout(papel, layout.orientacao, QMarginsF(), QPageLayout::Millimeter);
    }

    Documento monta() {
        // The first page is opened before any record, so the title and the page header appear even
        // when there are no records.
        novaPagina();
        const int total = dados_.quantidade();
        if (total == 0) {
            semDados();
        } else {
            for (int registro = 0; registro < total; ++registro) {
                if (iniciaGrupo(registro)) {
                    if (layout_.grupoJunto) mantemGrupoJunto(registro);
                    coloca(layout_.cabecalhoGrupo, registro);
                }
                coloca(layout_.detalhe, registro);
                if (terminaGrupo(registro)) coloca(layout_.rodapeGrupo, registro);
            }
        }
        // The summary is built for the last record; with no records this is -1, which texto and
        // sublinhado treat as no record, so its Dado items are empty.
        coloca(layout_.resumo, total - 1);
        // The last page is closed without fechoPagina, since the report does not continue.
        fechaPagina();
        numeraPaginas();
        return std::move(documento_);
    }

private:
    QString grupo(int registro) const {
        if (layout_.campoGrupo.isEmpty() || registro < 0 || registro >= dados_.quantidade()) return {};
        const ValorCampo valor = dados_.valor(registro, layout_.campoGrupo);
        // Amounts are compared through their 4-decimal text. An empty campoGrupo makes every
        // record the same group, so only the first record starts a run and only the last ends one.
        return std::holds_alternative<Decimal>(valor) ? std::get<Decimal>(valor).Formata(4) : std::get<QString>(valor);
    }
    bool iniciaGrupo(int registro) const { return registro == 0 || grupo(registro) != grupo(registro - 1); }
    bool terminaGrupo(int registro) const {
        return registro == dados_.quantidade() - 1 || grupo(registro) != grupo(registro + 1);
    }

    double topoRodape() const {
        const double rodape = layout_.rodapePagina ? layout_.rodapePagina->alturaMm : 0;
        // The lowest point the body may reach. Example: A4 portrait 297 mm, bottom margin 10 mm
        // and a 15 mm page footer give 272 mm.
        return alturaPapel_ - layout_.margensMm.bottom() - rodape;
    }

    // Starts a run on a new page when it does not fit on this one but would fit on an empty one.
    void mantemGrupoJunto(int inicio) {
        // Measures the whole run (group header, every detail up to the run's last record, group
        // footer) without placing anything.
        double altura = layout_.cabecalhoGrupo ? monta(*layout_.cabecalhoGrupo, inicio).altura : 0;
        int registro = inicio;
        for (; registro < dados_.quantidade(); ++registro) {
            altura += monta(layout_.detalhe, registro).altura;
            if (terminaGrupo(registro)) break;
        }
        if (layout_.rodapeGrupo) altura += monta(*layout_.rodapeGrupo, registro).altura;
        // Breaks only when the run misses the space left but fits in an empty page's body; a run
        // taller than any page just flows across pages.
        if (y_ + altura > topoRodape() && altura <= topoRodape() - topoCorpo_) quebraPagina();
    }

    void coloca(const std::optional<Banda>& banda, int registro) {
        if (banda) coloca(*banda, registro);
    }
    void coloca(const Banda& banda, int registro) {
        BandaMontada montada = monta(banda, registro);
        // The y_ > topoCorpo_ test keeps a band taller than the body from breaking an already
        // empty page: it is placed anyway, so the layout cannot produce blank pages without end.
        if (y_ + montada.altura > topoRodape() && y_ > topoCorpo_) quebraPagina();
        const double altura = montada.altura;
        poe(std::move(montada), y_);
        y_ += altura;
    }

    void poe(BandaMontada montada, double topo) {
        for (ItemDesenhado& item : montada.itens) {
            item.mm.translate(layout_.margensMm.left(), topo);
            atual_.itens.push_back(std::move(item));
        }
    }

    void novaPagina() {
        atual_ = Pagina();
        y_ = layout_.margensMm.top();
        // The title goes only on the first page, since no page has been closed yet, and it comes
        // above the page header.
        if (documento_.paginas.empty() && layout_.titulo) {
            BandaMontada titulo = monta(*layout_.titulo, 0);
            poe(titulo, y_);
            y_ += titulo.altura;
        }
        if (layout_.cabecalhoPagina) {
            // Title, page header, footer and closing band are built with record 0, so their Dado
            // items show the first record's fields, or nothing when there are no records.
            BandaMontada cabecalho = monta(*layout_.cabecalhoPagina, 0);
            poe(cabecalho, y_);
            y_ += cabecalho.altura;
        }
        topoCorpo_ = y_;
    }

    // The report goes on on the next page.
    void quebraPagina() {
        // The closing band sits at y_, the bottom of the last band, and does not advance y_.
        if (layout_.fechoPagina) poe(monta(*layout_.fechoPagina, 0), y_);
        fechaPagina();
        novaPagina();
    }

    void fechaPagina() {
        // The page footer is pinned at topoRodape however far the body reached.
        if (layout_.rodapePagina) poe(monta(*layout_.rodapePagina, 0), topoRodape());
        documento_.paginas.push_back(std::move(atual_));
        atual_ = Pagina();
        // Called after each closed page; an exception thrown here leaves monta, so no Documento is
        // returned.
        if (andamento_) andamento_(int(documento_.paginas.size()));
    }

    void semDados() {
        Item aviso;
        aviso.nome = QStringLiteral("SemDados");
        aviso.texto = layout_.textoSemDados;
        aviso.fonte.pontos = 10;
        // The zero width sizes the box to the text, so it is never cut. Record -1 means no record,
        // and the 10 mm band does not grow.
        aviso.mm = QRectF(0, 2, 0, 0);
        Banda banda;
        banda.alturaMm = 10;
        banda.itens.push_back(aviso);
        coloca(banda, -1);
    }

    // The item's text, and whether it is an amount (amounts are never cut).
    std::pair<QString, bool> texto(const Item& item, int registro) const {
        if (item.tipo != TipoItem::Dado) return {item.texto, item.quantia};
        if (registro < 0 || registro >= dados_.quantidade()) return {};
        const ValorCampo valor = dados_.valor(registro, item.campo);
        // A Decimal field is formatted and flagged as an amount, so it is shrunk rather than cut.
        if (const Decimal* quantia = std::get_if<Decimal>(&valor)) return {FormataValor(*quantia), true};
        return {std::get<QString>(valor), false};
    }

    bool sublinhado(const Item& item, int registro) const {
        if (item.campoSublinhado.isEmpty() || registro < 0 || registro >= dados_.quantidade()) return false;
        const ValorCampo marca = dados_.valor(registro, item.campoSublinhado);
        // A Decimal marker counts as set whatever its value; a text marker counts only when
        // non-empty.
        return !std::holds_alternative<QString>(marca) || !std::get<QString>(marca).isEmpty();
    }

    BandaMontada monta(const Banda& banda, int registro) const {
        BandaMontada montada;
        montada.altura = banda.alturaMm;
        for (const Item& item : banda.itens) {
            if (!item.visivel) continue;
            ItemDesenhado base;
            base.tipo = item.tipo;
            base.nome = item.nome;
            base.mm = item.mm;
            base.fonte = item.fonte;
            base.alinhamento = item.alinhamento;
            base.cor = item.cor;
            base.espessuraMm = item.espessuraMm;
            base.figura = item.figura;
            if (!EhTexto(item.tipo)) {
                montada.itens.push_back(std::move(base));
                continue;
            }
            const auto [completo, valor] = texto(item, registro);
            if (sublinhado(item, registro)) base.fonte.sublinhado = true;
            // The line step comes from the item's own font, before any shrinking, so wrapped lines
            // keep the spacing of the size asked for.
            const double alturaLinha = AlturaLinhaMm(item.fonte);
            base.mm.setHeight(alturaLinha);
            // A zero-width text keeps its full text and is never cut or wrapped; it does not grow
            // the band.
            if (item.mm.width() <= 0) {
                base.mm.setWidth(LarguraTextoMm(item.fonte, completo));
                base.texto = completo;
                montada.itens.push_back(std::move(base));
                continue;
            }
            QStringList linhas;
            if (valor) {
                // Smaller, on the same baseline.
                base.fonte = CabeNaLargura(base.fonte, completo, item.mm.width());
                base.mm.setHeight(AlturaLinhaMm(base.fonte));
                // The smaller box is moved down by the difference in line heights, so its bottom
                // stays where the full-size line's bottom was.
                base.mm.moveTop(base.mm.top() + alturaLinha - base.mm.height());
                linhas = {completo};
            } else {
                linhas = item.quebra ? Quebra(completo, item.fonte, item.mm.width())
                                     : QStringList{Corta(completo, item.fonte, item.mm.width())};
            }
            for (qsizetype i = 0; i < linhas.size(); ++i) {
                ItemDesenhado linha = base;
                linha.texto = linhas[i];
                linha.mm.moveTop(base.mm.top() + double(i) * alturaLinha);
                montada.itens.push_back(std::move(linha));
            }
            // The bottom is measured from the item's top in the band; it only raises the band's
            // height, and only when the band may grow.
            const double fundo = item.mm.top() + double(linhas.size()) * alturaLinha;
            if (banda.cresce && fundo > montada.altura) montada.altura = fundo;
        }
        return montada;
    }

    // The second pass: the page count is known now.
    void numeraPaginas() {
        const int total = int(documento_.paginas.size());
        for (int numero = 1; numero <= total; ++numero)
            for (ItemDesenhado& item : documento_.paginas[size_t(numero - 1)].itens)
                if (item.tipo == TipoItem::Pagina) {
                    // Exact equality picks out the items the zero-width path sized to their
                    // unexpanded text; only those are remeasured once %1 and %2 are filled, and
                    // fixed boxes keep their width.
                    const bool ajustaLargura = item.mm.width() == LarguraTextoMm(item.fonte, item.texto);
                    item.texto = item.texto.arg(QString::number(numero), QString::number(total));
                    if (ajustaLargura) item.mm.setWidth(LarguraTextoMm(item.fonte, item.texto));
                }
    }

    const Layout& layout_;
    const Dados& dados_;
    const AndamentoPaginas& andamento_;
    Documento documento_;
    Pagina atual_;
    double alturaPapel_ = 0;
    double y_ = 0;
    double topoCorpo_ = 0;
};

}  // namespace

Documento MontaDocumento(const Layout& layout, const Dados& dados, const AndamentoPaginas& andamento) {
    // The Montador is a temporary, so the layout, data and callback only need to live for this
    // call.
    return Montador(layout, dados, andamento).monta();
}

}  // namespace qarpa::relatorio
