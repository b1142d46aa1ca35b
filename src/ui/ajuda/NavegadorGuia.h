#pragma once
// The guide's Markdown shown by QTextBrowser: each heading gets the anchor
// GitHub gives it, so that "file.md#section" links and the windows' sections
// land on it, and pictures wider than the page are drawn to its width.
#include <QTextBrowser>

namespace qarpa {

class NavegadorGuia : public QTextBrowser {
    Q_OBJECT
public:
    explicit NavegadorGuia(QWidget* parent = nullptr);

protected:
    void doSetSource(const QUrl& endereco, QTextDocument::ResourceType tipo) override;

private:
    void marcaTitulos();
    void ajustaImagens();
};

}  // namespace qarpa
