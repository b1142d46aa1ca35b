#pragma once
// GoogleTest programs that lay out reports need a QGuiApplication for the
// font database; it runs on the offscreen platform.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace qarpa::teste {

class AplicacaoGui : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "teste";
        static char* argv[] = {nome, nullptr};
        aplicacao_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { aplicacao_.reset(); }

private:
    std::unique_ptr<QGuiApplication> aplicacao_;
};

}  // namespace qarpa::teste
