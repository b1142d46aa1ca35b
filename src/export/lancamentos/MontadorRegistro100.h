#pragma once
// Builds record 100 for one row of the entry statement: every field rule,
// fallback and memo message of a journal line. The layout's value names are
// tied to the statement's columns once, not looked up per row. Rendering
// reads only the row it is given and lookups built before, so it may run on
// a thread other than the one that fetches.
#include "export/formato/LayoutRegistro.h"
#include "export/lancamentos/LinhaConsulta.h"
#include "export/registros/DadosExportacao.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qarpa {

class LicitacoesExportacao;
class PessoasPeriodo;

struct LinhaMontada {
    QString linha;           // 1200 characters; both sequence numbers left as zeros
    QStringList mensagens;   // memo messages in field order
};

class MontadorRegistro100 {
public:
    // Throws ErroLayout when the statement lacks a column the layout names.
    MontadorRegistro100(const DadosExportacao& dados, const fb::Comando& consulta, const PessoasPeriodo& pessoas,
                        const LicitacoesExportacao& licitacoes);

    // Throws ErroConversao for a non-numeric source group or code and for
    // unreadable dates and amounts.
    void monta(const LinhaConsulta& valores, LinhaMontada& saida);

    // Where the two sequence numbers sit in the line (from 0), ten digits each.
    int posicaoSequencia() const { return posicaoSequencia_; }
    int posicaoSequenciaContabil() const { return posicaoSequenciaContabil_; }

private:
    struct Campo {
        const CampoLayout* layout;
        int coluna;     // index in the statement, or -1
        int calculado;  // index in calculados_, or -1 (a constant)
    };

    static QString texto(const LinhaConsulta& valores, int coluna);

    const PessoasPeriodo& pessoas_;
    const LicitacoesExportacao& licitacoes_;
    bool checaFontes_;
    bool design_;
    std::vector<Campo> campos_;
    std::vector<QString> calculados_;
    int posicaoSequencia_ = -1;
    int posicaoSequenciaContabil_ = -1;
    int sequencia_, evtce_, histotce_, complemento_, fonInduso_, fonGrupo_, fonCodigo_, cdcatec_, subdesdobro_,
        codre_, empresa_, numlic_, proclic_, anoDoc_;
};

}  // namespace qarpa
