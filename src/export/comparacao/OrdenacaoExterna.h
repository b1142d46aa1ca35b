#pragma once
// Sorts more items than memory is meant to hold: items gather in memory up
// to a limit, each full load is sorted and written to a temporary file as a
// run, and the runs are read back merged. Items are plain values (copied as
// bytes); a load that never fills stays in memory.
#include "common/Excecoes.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cstring>
#include <queue>
#include <type_traits>
#include <vector>

namespace qarpa {

template <typename T, typename Menor>
class OrdenacaoExterna {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // `limiteBytes`: the memory the items may take, in loading and in merging.
    explicit OrdenacaoExterna(std::size_t limiteBytes, Menor menor = {})
        : limite_(std::max<std::size_t>(limiteBytes / sizeof(T), 64)), menor_(menor)
    {
    }

    void acrescenta(const T& item)
    {
        // Reserved whole: growing would copy the load over and over. Pages
        // not written stay unused.
        if (carga_.capacity() < limite_) carga_.reserve(limite_);
        if (carga_.size() == limite_) despeja();
        carga_.push_back(item);
    }

    qint64 quantidade() const { return quantidade_ + qint64(carga_.size()); }
    // How many runs went to the temporary file.
    int corridas() const { return int(corridas_.size()); }

    // Ends the loading: the items come back in order through proximo().
    void ordena()
    {
        if (corridas_.empty()) {
            std::stable_sort(carga_.begin(), carga_.end(), menor_);
            return;
        }
        if (!carga_.empty()) despeja();
        std::vector<T>().swap(carga_);
        // Each run reads through a buffer of its share of the limit.
        const std::size_t porCorrida = std::max<std::size_t>(limite_ / corridas_.size(), 16);
        for (std::size_t i = 0; i < corridas_.size(); ++i) {
            corridas_[i].buffer.reserve(porCorrida);
            corridas_[i].capacidade = porCorrida;
            if (recarrega(corridas_[i])) fila_.push(i);
        }
    }

    // The next item in order; false after the last.
    bool proximo(T& item)
    {
        if (corridas_.empty()) {
            if (lido_ == carga_.size()) return false;
            item = carga_[lido_++];
            return true;
        }
        if (fila_.empty()) return false;
        const std::size_t i = fila_.top();
        fila_.pop();
        Corrida& corrida = corridas_[i];
        item = corrida.buffer[corrida.lido++];
        if (corrida.lido < corrida.buffer.size() || recarrega(corrida)) fila_.push(i);
        return true;
    }

private:
    struct Corrida {
        qint64 inicio = 0;      // byte of the temporary file where the run starts
        qint64 restantes = 0;   // items not yet read into the buffer
        std::vector<T> buffer;
        std::size_t lido = 0;
        std::size_t capacidade = 0;
    };

    struct MenorNaFila {
        const OrdenacaoExterna* dono;
        // The queue puts the greatest on top: the run with the smallest head
        // must compare greatest; ties go to the earlier run, which keeps the
        // sort stable.
        bool operator()(std::size_t a, std::size_t b) const
        {
            const T& x = dono->corridas_[a].buffer[dono->corridas_[a].lido];
            const T& y = dono->corridas_[b].buffer[dono->corridas_[b].lido];
            if (dono->menor_(y, x)) return true;
            if (dono->menor_(x, y)) return false;
            return a > b;
        }
    };

    void despeja()
    {
        if (!temporario_.isOpen()) {
            temporario_.setFileTemplate(QDir::temp().filePath(QStringLiteral("qarpa-ordenacao-XXXXXX")));
            if (!temporario_.open())
                throw ErroArquivo(QString::fromUtf8("Não foi possível criar um arquivo temporário em %1: %2")
                                      .arg(QDir::toNativeSeparators(QDir::tempPath()), temporario_.errorString()));
        }
        std::stable_sort(carga_.begin(), carga_.end(), menor_);
        const qint64 bytes = qint64(carga_.size() * sizeof(T));
        Corrida corrida;
        corrida.inicio = temporario_.pos();
        corrida.restantes = qint64(carga_.size());
        if (temporario_.write(reinterpret_cast<const char*>(carga_.data()), bytes) != bytes || !temporario_.flush())
            throw ErroArquivo(QString::fromUtf8("Não foi possível gravar o arquivo temporário %1: %2")
                                  .arg(QDir::toNativeSeparators(temporario_.fileName()), temporario_.errorString()));
        corridas_.push_back(std::move(corrida));
        quantidade_ += qint64(carga_.size());
        carga_.clear();
    }

    bool recarrega(Corrida& corrida)
    {
        corrida.buffer.clear();
        corrida.lido = 0;
        if (corrida.restantes == 0) return false;
        const qint64 n = std::min<qint64>(corrida.restantes, qint64(corrida.capacidade));
        corrida.buffer.resize(std::size_t(n));
        const qint64 bytes = n * qint64(sizeof(T));
        if (!temporario_.seek(corrida.inicio) ||
            temporario_.read(reinterpret_cast<char*>(corrida.buffer.data()), bytes) != bytes)
            throw ErroArquivo(QString::fromUtf8("Não foi possível reler o arquivo temporário %1: %2")
                                  .arg(QDir::toNativeSeparators(temporario_.fileName()), temporario_.errorString()));
        corrida.inicio += bytes;
        corrida.restantes -= n;
        return true;
    }

    std::size_t limite_;
    Menor menor_;
    std::vector<T> carga_;
    std::size_t lido_ = 0;
    qint64 quantidade_ = 0;
    QTemporaryFile temporario_;
    std::vector<Corrida> corridas_;
    std::priority_queue<std::size_t, std::vector<std::size_t>, MenorNaFila> fila_{MenorNaFila{this}};
};

}  // namespace qarpa
