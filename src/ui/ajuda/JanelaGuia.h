#pragma once
// The user guide inside the program: the table of contents, back and
// forward, and the guide's pages with their pictures, all from the
// program's resources (no network, no browser). Esc closes it.
#include <QUrl>
#include <QWidget>

namespace qarpa {

class NavegadorGuia;

class JanelaGuia : public QWidget {
    Q_OBJECT
public:
    explicit JanelaGuia(QWidget* parent = nullptr);

    void mostra(const QUrl& secao);
    NavegadorGuia* navegador() const { return navegador_; }

private:
    NavegadorGuia* navegador_;
};

// Opens the guide at that section over the window `janela` (reusing the
// guide already open over it). The guide is a window of its own whose owner
// is `janela`, so a modal register window does not block it.
JanelaGuia* AbreGuia(QWidget* janela, const QUrl& secao);

}  // namespace qarpa
