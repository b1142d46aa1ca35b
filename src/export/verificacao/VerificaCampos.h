#pragma once
// Checks the fields of one record line against its layout table, the same
// table the writer renders: fixed texts and blanks exactly as rendered,
// digits-only (I), amount (V) and date (D) fields by their kind, and the
// line sequence number. Free text (S) and values written as stored are
// checked only as bytes, by the file checker.
#include "export/formato/LayoutRegistro.h"
#include "export/verificacao/ProblemaArquivo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace qarpa {

class VerificadorCampos {
public:
    explicit VerificadorCampos(const LayoutRegistro& layout);

    const LayoutRegistro& layout() const { return layout_; }
    // The field of that name; throws ErroLayout when the table has none.
    const CampoLayout& campo(const char* nome) const;
    // The field holding a position of the line (from 1), or null.
    const CampoLayout* campoNaPosicao(qint64 posicao) const;
    // The bytes of a field in a line of TamanhoRegistro bytes.
    static QByteArrayView trecho(QByteArrayView linha, const CampoLayout& campo)
    {
        return QByteArrayView(linha.data() + campo.posicao - 1, campo.tamanho);
    }

    // Checks a line of exactly TamanhoRegistro bytes, line `numeroLinha` of its file.
    void verifica(QByteArrayView linha, qint64 numeroLinha, const DestinoProblemas& destino) const;

    // A problem at a column of one of this layout's fields.
    ProblemaArquivo problema(qint64 numeroLinha, qint64 coluna, const CampoLayout& campo,
                             const QString& descricao) const;

private:
    struct Regra {
        const CampoLayout* campo;
        QByteArray constante;  // a fixed text as the writer renders it; empty otherwise
    };

    // True when the line breaks none of the rules: the whole line at once,
    // eight bytes at a time, then the dates and the line number. Only a
    // line that fails is looked at field by field.
    bool conforme(QByteArrayView linha, qint64 numeroLinha) const;
    void verificaConstante(const Regra& regra, QByteArrayView texto, qint64 numeroLinha,
                           const DestinoProblemas& destino) const;
    void verificaDigitos(const CampoLayout& campo, QByteArrayView texto, qint64 numeroLinha,
                         const DestinoProblemas& destino) const;

    const LayoutRegistro& layout_;
    std::vector<Regra> regras_;
    // Per eight bytes of a line: the fixed texts where the layout has them,
    // 0xFF over their bytes, and 0x80 over the bytes that must be digits.
    std::vector<quint64> modelo_, mascaraFixa_, mascaraDigitos_;
    std::vector<const CampoLayout*> datas_;
    const CampoLayout* numeroLinha_ = nullptr;
};

// A byte as messages show it: the character when it is printable ASCII,
// otherwise its hexadecimal value.
QString DescreveByte(char byte);
// Bytes of a line as messages show them, control characters as "?".
QString TextoVisivel(QByteArrayView bytes);

}  // namespace qarpa
