#pragma once
// The inputs of the registration page, carried to the terms page and back. The password travels in
// memory only: the class has no debug output and is no QObject, so neither a log, a property dump
// nor QML can reach it.

#include "model/session/CaptchaDataModel.h"

#include <QString>

#include <memory>
#include <utility>

namespace Wavoret::Shared::ViewModel {
class WavoretViewModel;
}

namespace Wavoret::Shared::Model::Register {

class RegisterPageInputModel {
public:
    RegisterPageInputModel(QString username, QString email, QString password, QString passwordRepeat,
                           std::shared_ptr<Types::Session::CaptchaDataModel> captcha, QString captcha_solution,
                           bool tosAccepted, ViewModel::WavoretViewModel *wavoretViewModel)
        : Username(std::move(username)), Email(std::move(email)), Password(std::move(password)),
          PasswordRepeat(std::move(passwordRepeat)), Captcha(std::move(captcha)),
          Captcha_solution(std::move(captcha_solution)), TOSAccepted(tosAccepted), CoreViewModel(wavoretViewModel)
    {
    }

    QString Username;
    QString Email;
    QString Password;
    QString PasswordRepeat;
    std::shared_ptr<Types::Session::CaptchaDataModel> Captcha;
    QString Captcha_solution;
    bool TOSAccepted = false;
    // the root view model, which outlives every page; not owned
    ViewModel::WavoretViewModel *CoreViewModel = nullptr;
};

} // namespace Wavoret::Shared::Model::Register
