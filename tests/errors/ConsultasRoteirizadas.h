#pragma once
// Answers the post-error handler's consultations from a script of rows per
// statement, and counts the throw-away connections it opens and releases.
// It stands in for the data module's implementation, which is tested on a
// real database with that module.
#include <QHash>
#include <stdexcept>

#include "errors/ConsultasErro.h"

namespace qarpa {

class ConsultasRoteirizadas : public ConsultasErro {
public:
    QHash<QString, LinhaConsulta> linhas;  // statement text -> its first row
    bool falhaAoConectar = false;
    int abertas = 0;
    int liberadas = 0;

    std::unique_ptr<ConexaoDescartavel> AbreConexaoDescartavel() override {
        if (falhaAoConectar) throw std::runtime_error("Unable to complete network request to host \"srv\".");
        ++abertas;
        return std::make_unique<Conexao>(*this);
    }

private:
    class Conexao : public ConexaoDescartavel {
    public:
        explicit Conexao(ConsultasRoteirizadas& dono) : dono_(dono) {}
        ~Conexao() override { ++dono_.liberadas; }
        LinhaConsulta PrimeiraLinha(const QString& sql) override {
            const auto linha = dono_.linhas.constFind(sql);
            if (linha == dono_.linhas.cend()) throw std::runtime_error("Column unknown: " + sql.toStdString());
            return *linha;
        }

    private:
        ConsultasRoteirizadas& dono_;
    };
};

}  // namespace qarpa
