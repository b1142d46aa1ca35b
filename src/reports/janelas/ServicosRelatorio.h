#pragma once
// What the annex window hands every report window: the data module, the
// dialog seam, the application actions and the post-error handler's
// consultations.
namespace qarpa {

class AcoesAplicacao;
class ConsultasErro;
class Dialogos;
class TDM;

struct ServicosRelatorio {
    TDM& dm;
    Dialogos& dialogos;
    AcoesAplicacao& acoes;
    ConsultasErro& consultas;
};

}  // namespace qarpa
