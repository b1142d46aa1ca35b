/*
 * Shows only qrc: pages, reading .md files as Markdown. After loading a different file it gives
 * each heading an anchor (marcaTitulos) and narrows wide pictures (ajustaImagens), and then
 * scrolls to the fragment. Moving within the same file skips both passes, because the document is
 * already prepared.
 */
#include "ui/ajuda/NavegadorGuia.h"

#include "ui/ajuda/SecoesGuia.h"

#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace qarpa {

namespace {

// Pictures are the program's screenshots: about half their size reads well.
constexpr int LarguraMaximaImagem = 720;

}  // namespace

NavegadorGuia::NavegadorGuia(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("NavegadorGuia"));
}

void NavegadorGuia::doSetSource(const QUrl& endereco, QTextDocument::ResourceType tipo) {
    // This is computed before the base class loads, because after loading source() already equals
    // the new address.
    const bool outroArquivo = endereco.adjusted(QUrl::RemoveFragment) != source().adjusted(QUrl::RemoveFragment);
    // Only the guide's own pages: a link elsewhere is not followed.
    if (endereco.scheme() != QLatin1String("qrc")) return;
    // An address whose type is not given but whose path ends in .md is loaded as Markdown.
    if (tipo == QTextDocument::UnknownResource && endereco.path().endsWith(QLatin1String(".md")))
        tipo = QTextDocument::MarkdownResource;
    QTextBrowser::doSetSource(endereco, tipo);
    if (outroArquivo) {
        marcaTitulos();
        ajustaImagens();
    }
    // The anchors exist only now: the base class looked for them too early.
    if (endereco.hasFragment()) scrollToAnchor(endereco.fragment(QUrl::FullyDecoded));
}

void NavegadorGuia::marcaTitulos() {
    for (QTextBlock bloco = document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        if (bloco.blockFormat().headingLevel() == 0) continue;
        QTextCharFormat ancora;
        ancora.setAnchor(true);
        // The name comes from AncoraDoTitulo, so it matches the fragments in SecoesGuia and in the
        // guide's links; for example, a heading "Cargos" gets the anchor "cargos".
        ancora.setAnchorNames({AncoraDoTitulo(bloco.text())});
        QTextCursor cursor(bloco);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeBlockCharFormat(ancora);
        cursor.mergeCharFormat(ancora);
    }
}

void NavegadorGuia::ajustaImagens() {
    struct Imagem {
        int inicio, fim;
        QTextImageFormat formato;
    };
    // Wide images are collected first and rewritten after the walk, because changing formats
    // during it would reshape the fragments the loop is iterating.
    std::vector<Imagem> largas;
    for (QTextBlock bloco = document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (!fragmento.charFormat().isImageFormat()) continue;
            QTextImageFormat imagem = fragmento.charFormat().toImageFormat();
            const QUrl arquivo = source().resolved(QUrl(imagem.name()));
            // The image name is resolved against the page's qrc URL, and a ':' before its path
            // gives the resource path that QImageReader reads; for example, qrc:/guia/x.png is
            // read from :/guia/x.png.
            const QSize tamanho = QImageReader(QLatin1Char(':') + arquivo.path()).size();
            // Images that cannot be read, and those at most 720 pixels wide, keep their own size.
            if (!tamanho.isValid() || tamanho.width() <= LarguraMaximaImagem) continue;
            imagem.setWidth(LarguraMaximaImagem);
            // The height keeps the aspect ratio: a 1440×900 picture is drawn at 720×450.
            imagem.setHeight(double(tamanho.height()) * LarguraMaximaImagem / tamanho.width());
            largas.push_back({fragmento.position(), fragmento.position() + fragmento.length(), imagem});
        }
    }
    QTextCursor cursor(document());
    for (const Imagem& imagem : largas) {
        cursor.setPosition(imagem.inicio);
        cursor.setPosition(imagem.fim, QTextCursor::KeepAnchor);
        cursor.setCharFormat(imagem.formato);
    }
}

}  // namespace qarpa
