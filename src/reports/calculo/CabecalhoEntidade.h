#pragma once
// The heading of the map of laws and decrees and of the transfers report:
// the body or entity it covers, the logo, the title and the period line.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qarpa {
class TDM;
}

namespace qarpa::relatorio {

struct CabecalhoEntidade {
    QString nome;        // NOME_ENTIDADE
    QString endereco;    // ENDERECO_ENTIDADE
    QString cnpj;        // CNPJ_ENTIDADE
    bool consolidado = true;  // LBLCONC "CONSOLIDADO" shows
    QByteArray logo;     // the picture of the LOGO table's first row; empty when none
    QString titulo;      // Tit3
    QString periodo;     // ppPERIODO
};

// Heading values from Retorna_Entidade2 for the entity, or for the
// consolidated body (0) when there is none; an entity number that matches
// no row gives the consolidated body's values.
CabecalhoEntidade MontaCabecalhoEntidade(TDM& dm, const QString& titulo, std::optional<int> entidade,
                                  const QString& dt1, const QString& dt2);

}  // namespace qarpa::relatorio
