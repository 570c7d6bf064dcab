<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
    <message id="acceptAnswer">
        <source>ответ</source>
        <translation>ответ</translation>
    </message>
    <message id="acceptAnswerLost">
        <source>ответ на запрос не пришёл</source>
        <translation>ответ на запрос не пришёл</translation>
    </message>
    <message id="acceptArticle">
        <source>«%1» — не артикул с ценой</source>
        <translation>«%1» — не артикул с ценой</translation>
    </message>
    <message id="acceptArticleRemedy">
        <source>укажите КОД или КОД=ЦЕНА, например 1001=45.90</source>
        <translation>укажите КОД или КОД=ЦЕНА, например 1001=45.90</translation>
    </message>
    <message id="acceptBalanceChanged">
        <source>БАЛАНС ИЗМЕНИЛСЯ: на карте %1 было %2, стало %3</source>
        <translation>БАЛАНС ИЗМЕНИЛСЯ: на карте %1 было %2, стало %3</translation>
    </message>
    <message id="acceptBooked">
        <source>проведено: %1, возвращено назад: %2; баланс карты до: %3, после: %4</source>
        <translation>проведено: %1, возвращено назад: %2; баланс карты до: %3, после: %4</translation>
    </message>
    <message id="acceptBooksUnannounced">
        <source>шаг %1 проводит чек, а "writes" не указано</source>
        <translation>шаг %1 проводит чек, а "writes" не указано</translation>
    </message>
    <message id="acceptCaFile">
        <source>%1: нет такого файла</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message id="acceptCaFileRemedy">
        <source>укажите сертификаты в формате PEM</source>
        <translation>укажите сертификаты в формате PEM</translation>
    </message>
    <message id="acceptCodeCommand">
        <source>команда --code-command не выполнена: %1</source>
        <translation>команда --code-command не выполнена: %1</translation>
    </message>
    <message id="acceptConfigRemedy">
        <source>исправьте настройки или укажите --url</source>
        <translation>исправьте настройки или укажите --url</translation>
    </message>
    <message id="acceptExpected">
        <source>ожидалось</source>
        <translation>ожидалось</translation>
    </message>
    <message id="acceptFailed">
        <source>НАРУШЕНО</source>
        <translation>НАРУШЕНО</translation>
    </message>
    <message id="acceptFlowFails">
        <source>сценарий %1: %2</source>
        <translation>сценарий %1: %2</translation>
    </message>
    <message id="acceptFlowRemedy">
        <source>исправьте файл; что в нём бывает, описано в docs/acceptance.md</source>
        <translation>исправьте файл; что в нём бывает, описано в docs/acceptance.md</translation>
    </message>
    <message id="acceptFlowUnusable">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="acceptGot">
        <source>получено</source>
        <translation>получено</translation>
    </message>
    <message id="acceptHalfCredentials">
        <source>указано только одно из --user и --password-file</source>
        <translation>указано только одно из --user и --password-file</translation>
    </message>
    <message id="acceptHalfCredentialsRemedy">
        <source>укажите оба или ни одного</source>
        <translation>укажите оба или ни одного</translation>
    </message>
    <message id="acceptHeading">
        <source>приёмка %1, карта %2</source>
        <translation>приёмка %1, карта %2</translation>
    </message>
    <message id="acceptLeftOver">
        <source>НЕ ВОЗВРАЩЕНО НАЗАД: %1, чек %2, карта %3, операция %4: %5</source>
        <translation>НЕ ВОЗВРАЩЕНО НАЗАД: %1, чек %2, карта %3, операция %4: %5</translation>
    </message>
    <message id="acceptNeedsWrite">
        <source>нужен --write</source>
        <translation>нужен --write</translation>
    </message>
    <message id="acceptNoCard">
        <source>не указана тестовая карта</source>
        <translation>не указана тестовая карта</translation>
    </message>
    <message id="acceptNoCardRemedy">
        <source>укажите --card НОМЕР</source>
        <translation>укажите --card НОМЕР</translation>
    </message>
    <message id="acceptNoFlow">
        <source>«%1» — не сценарий</source>
        <translation>«%1» — не сценарий</translation>
    </message>
    <message id="acceptNoFlowRemedy">
        <source>сценарии перечисляет korvel-till accept --list</source>
        <translation>сценарии перечисляет korvel-till accept --list</translation>
    </message>
    <message id="acceptNoTransaction">
        <source>сервис не сообщил TransactionID</source>
        <translation>сервис не сообщил TransactionID</translation>
    </message>
    <message id="acceptNoUrl">
        <source>не указан адрес сервиса</source>
        <translation>не указан адрес сервиса</translation>
    </message>
    <message id="acceptNoUrlRemedy">
        <source>укажите --url http://… или https://…, или --config с настройками кассы</source>
        <translation>укажите --url http://… или https://…, или --config с настройками кассы</translation>
    </message>
    <message id="acceptNotOffered">
        <source>не предлагается</source>
        <translation>не предлагается</translation>
    </message>
    <message id="acceptNotReachable">
        <source>%1; проверьте адрес и сеть</source>
        <translation>%1; проверьте адрес и сеть</translation>
    </message>
    <message id="acceptNotReached">
        <source>не дошло</source>
        <translation>не дошло</translation>
    </message>
    <message id="acceptNothingBooked">
        <source>ничего не проведено</source>
        <translation>ничего не проведено</translation>
    </message>
    <message id="acceptPassed">
        <source>выполнено</source>
        <translation>выполнено</translation>
    </message>
    <message id="acceptPasswordFile">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="acceptPasswordFileRemedy">
        <source>пароль стоит в первой строке файла</source>
        <translation>пароль стоит в первой строке файла</translation>
    </message>
    <message id="acceptRequest">
        <source>запрос</source>
        <translation>запрос</translation>
    </message>
    <message id="acceptSample">
        <source>%1: образец не читается</source>
        <translation>%1: образец не читается</translation>
    </message>
    <message id="acceptSampleRemedy">
        <source>исправьте файл</source>
        <translation>исправьте файл</translation>
    </message>
    <message id="acceptSchema">
        <source>%1: схема не читается: %2</source>
        <translation>%1: схема не читается: %2</translation>
    </message>
    <message id="acceptSchemaRemedy">
        <source>исправьте файлы схемы</source>
        <translation>исправьте файлы схемы</translation>
    </message>
    <message id="acceptStep">
        <source>шаг %1: %2 — такого нет в запросе</source>
        <translation>шаг %1: %2 — такого нет в запросе</translation>
    </message>
    <message id="acceptStepRemedy">
        <source>исправьте сценарий</source>
        <translation>исправьте сценарий</translation>
    </message>
    <message id="acceptStopped">
        <source>приёмка прервана</source>
        <translation>приёмка прервана</translation>
    </message>
    <message id="acceptSummary">
        <source>выполнено: %1, нарушено: %2, не предлагается: %3, не дошло: %4</source>
        <translation>выполнено: %1, нарушено: %2, не предлагается: %3, не дошло: %4</translation>
    </message>
    <message id="acceptUrlUser">
        <source>в адресе сервиса стоит пользователь</source>
        <translation>в адресе сервиса стоит пользователь</translation>
    </message>
    <message id="acceptUrlUserRemedy">
        <source>укажите --user и --password-file</source>
        <translation>укажите --user и --password-file</translation>
    </message>
    <message id="bundleForeign">
        <source>%1: это не архив для поддержки; возьмите файл, который записала korvel-till check --bundle</source>
        <translation>%1: это не архив для поддержки; возьмите файл, который записала korvel-till check --bundle</translation>
    </message>
    <message id="bundleLacks">
        <source>в архиве не хватает: %1</source>
        <translation>в архиве не хватает: %1</translation>
    </message>
    <message id="bundleNoState">
        <source>%1: нет такой рабочей папки</source>
        <translation>%1: нет такой рабочей папки</translation>
    </message>
    <message id="bundleNotPacked">
        <source>Архив не удаётся составить (%1); освободите память</source>
        <translation>Архив не удаётся составить (%1); освободите память</translation>
    </message>
    <message id="bundleNotUnpacked">
        <source>%1: архив не читается (%2); возьмите файл, который записала korvel-till check --bundle</source>
        <translation>%1: архив не читается (%2); возьмите файл, который записала korvel-till check --bundle</translation>
    </message>
    <message id="bundleNotWritten">
        <source>%1: архив не удаётся распаковать (%2); освободите место</source>
        <translation>%1: архив не удаётся распаковать (%2); освободите место</translation>
    </message>
    <message id="bundleThere">
        <source>файл %1 уже есть</source>
        <translation>файл %1 уже есть</translation>
    </message>
    <message id="bundleThereRemedy">
        <source>укажите другое имя</source>
        <translation>укажите другое имя</translation>
    </message>
    <message id="bundleTooLarge">
        <source>слишком велик</source>
        <translation>слишком велик</translation>
    </message>
    <message id="bundleWritten">
        <source>Архив для поддержки: %1. Паролей и кодов в нём нет, номера карт и покупки есть</source>
        <translation>Архив для поддержки: %1. Паролей и кодов в нём нет, номера карт и покупки есть</translation>
    </message>
    <message id="cannotAddCouponToReturn">
        <source>возврат не принимает купоны</source>
        <translation>возврат не принимает купоны</translation>
    </message>
    <message id="cannotAddCouponTwice">
        <source>купон %1 уже есть в чеке</source>
        <translation>купон %1 уже есть в чеке</translation>
    </message>
    <message id="cannotAddCouponTwiceRemedy">
        <source>в одном чеке купон действует один раз</source>
        <translation>в одном чеке купон действует один раз</translation>
    </message>
    <message id="cannotAddToReturn">
        <source>возврат по чеку берёт свои позиции из чека продажи</source>
        <translation>возврат по чеку берёт свои позиции из чека продажи</translation>
    </message>
    <message id="cannotAddToReturnRemedy">
        <source>для других товаров оформите возврат без чека</source>
        <translation>для других товаров оформите возврат без чека</translation>
    </message>
    <message id="cannotButClose">
        <source>закройте его</source>
        <translation>закройте его</translation>
    </message>
    <message id="cannotCalculateReturn">
        <source>возврат не рассчитывается в системе лояльности</source>
        <translation>возврат не рассчитывается в системе лояльности</translation>
    </message>
    <message id="cannotChangeBegun">
        <source>касса остановилась, когда регистрировала чек в системе лояльности; чек нельзя изменить</source>
        <translation>касса остановилась, когда регистрировала чек в системе лояльности; чек нельзя изменить</translation>
    </message>
    <message id="cannotChangeCardAfterPoints">
        <source>чек оплачен баллами другой карты</source>
        <translation>чек оплачен баллами другой карты</translation>
    </message>
    <message id="cannotChangeCardAfterPointsRemedy">
        <source>рассчитайте чек заново: баллы вернутся на карту</source>
        <translation>рассчитайте чек заново: баллы вернутся на карту</translation>
    </message>
    <message id="cannotChangeRegistered">
        <source>чек зарегистрирован в системе лояльности, его нельзя изменить</source>
        <translation>чек зарегистрирован в системе лояльности, его нельзя изменить</translation>
    </message>
    <message id="cannotCloseEmpty">
        <source>в документе нет позиций</source>
        <translation>в документе нет позиций</translation>
    </message>
    <message id="cannotCloseEmptyRemedy">
        <source>добавьте позицию или отмените документ</source>
        <translation>добавьте позицию или отмените документ</translation>
    </message>
    <message id="cannotCloseOrCancel">
        <source>закройте или отмените его</source>
        <translation>закройте или отмените его</translation>
    </message>
    <message id="cannotClosePartlyPaid">
        <source>чек оплачен не полностью, осталось %1</source>
        <translation>чек оплачен не полностью, осталось %1</translation>
    </message>
    <message id="cannotClosePartlyPaidRemedy">
        <source>доплатите наличными или картой</source>
        <translation>доплатите наличными или картой</translation>
    </message>
    <message id="cannotFindArticle">
        <source>в каталоге нет товара %1</source>
        <translation>в каталоге нет товара %1</translation>
    </message>
    <message id="cannotFindArticleRemedy">
        <source>возьмите код из каталога, который указан в Till:catalogue</source>
        <translation>возьмите код из каталога, который указан в Till:catalogue</translation>
    </message>
    <message id="cannotFindPosition">
        <source>в документе нет позиции %1</source>
        <translation>в документе нет позиции %1</translation>
    </message>
    <message id="cannotFindPositionRemedy">
        <source>выберите одну из позиций документа</source>
        <translation>выберите одну из позиций документа</translation>
    </message>
    <message id="cannotFindSale">
        <source>нет закрытого чека продажи %1</source>
        <translation>нет закрытого чека продажи %1</translation>
    </message>
    <message id="cannotFindSaleRemedy">
        <source>укажите номер чека этой кассы или оформите возврат без чека</source>
        <translation>укажите номер чека этой кассы или оформите возврат без чека</translation>
    </message>
    <message id="cannotPayMore">
        <source>оплачивать больше нечего</source>
        <translation>оплачивать больше нечего</translation>
    </message>
    <message id="cannotPayMoreRemedy">
        <source>закройте чек</source>
        <translation>закройте чек</translation>
    </message>
    <message id="cannotPayOverByCard">
        <source>картой можно оплатить не больше %1</source>
        <translation>картой можно оплатить не больше %1</translation>
    </message>
    <message id="cannotPayOverByCardRemedy">
        <source>оплатите картой только остаток</source>
        <translation>оплатите картой только остаток</translation>
    </message>
    <message id="cannotPayReturnWithPoints">
        <source>возврат не оплачивается баллами</source>
        <translation>возврат не оплачивается баллами</translation>
    </message>
    <message id="cannotReadScript">
        <source>не удаётся прочитать сценарий %1 (%2)</source>
        <translation>не удаётся прочитать сценарий %1 (%2)</translation>
    </message>
    <message id="cannotReadScriptRemedy">
        <source>укажите файл с командами</source>
        <translation>укажите файл с командами</translation>
    </message>
    <message id="cannotRecognise">
        <source>%1 — не карта, не купон и не товар из каталога</source>
        <translation>%1 — не карта, не купон и не товар из каталога</translation>
    </message>
    <message id="cannotRecogniseRemedy">
        <source>проверьте «scan» и штрихкоды в каталоге</source>
        <translation>проверьте «scan» и штрихкоды в каталоге</translation>
    </message>
    <message id="cannotReturnFirst">
        <source>сначала закройте или отмените возврат</source>
        <translation>сначала закройте или отмените возврат</translation>
    </message>
    <message id="cannotReturnMore">
        <source>по позиции %2 продано только %1</source>
        <translation>по позиции %2 продано только %1</translation>
    </message>
    <message id="cannotReturnMoreRemedy">
        <source>верните столько же или меньше</source>
        <translation>верните столько же или меньше</translation>
    </message>
    <message id="cannotWithOpenDocument">
        <source>открыт документ %1</source>
        <translation>открыт документ %1</translation>
    </message>
    <message id="cannotWithOpenDocumentRemedy">
        <source>сначала закройте или отмените его</source>
        <translation>сначала закройте или отмените его</translation>
    </message>
    <message id="cannotWithoutDocument">
        <source>нет открытого документа</source>
        <translation>нет открытого документа</translation>
    </message>
    <message id="cannotWithoutDocumentRemedy">
        <source>откройте продажу или возврат</source>
        <translation>откройте продажу или возврат</translation>
    </message>
    <message id="cannotWriteTranscript">
        <source>не удаётся записать протокол %1: %2</source>
        <translation>не удаётся записать протокол %1: %2</translation>
    </message>
    <message id="cannotWriteTranscriptRemedy">
        <source>укажите файл в папке, доступной для записи</source>
        <translation>укажите файл в папке, доступной для записи</translation>
    </message>
    <message id="catalogueSyntax">
        <source>%1: %2; исправьте строку</source>
        <translation>%1: %2; исправьте строку</translation>
    </message>
    <message id="catalogueUnreadable">
        <source>%1: не читается: %2; проверьте настройку Till:catalogue</source>
        <translation>%1: не читается: %2; проверьте настройку Till:catalogue</translation>
    </message>
    <message id="catalogueWrong">
        <source>%1: %2; исправьте значение</source>
        <translation>%1: %2; исправьте значение</translation>
    </message>
    <message id="checkAccepted">
        <source>сервис отвечает и не отказывает в авторизации</source>
        <translation>сервис отвечает и не отказывает в авторизации</translation>
    </message>
    <message id="checkAddress">
        <source>проверьте KorvelLoyaltyOnline:url и RestClient:proxy</source>
        <translation>проверьте KorvelLoyaltyOnline:url и RestClient:proxy</translation>
    </message>
    <message id="checkAnswerInvalid">
        <source>ответ не по схеме: %1</source>
        <translation>ответ не по схеме: %1</translation>
    </message>
    <message id="checkApiElsewhere">
        <source>команда fault действует на %1, а касса обращается к другому сервису</source>
        <translation>команда fault действует на %1, а касса обращается к другому сервису</translation>
    </message>
    <message id="checkAreaConfiguration">
        <source>Настройки</source>
        <translation>Настройки</translation>
    </message>
    <message id="checkAreaMachine">
        <source>Машина</source>
        <translation>Машина</translation>
    </message>
    <message id="checkAreaService">
        <source>Сервис</source>
        <translation>Сервис</translation>
    </message>
    <message id="checkAskService">
        <source>повторите позже или сообщите службе сервиса</source>
        <translation>повторите позже или сообщите службе сервиса</translation>
    </message>
    <message id="checkAsking">
        <source>сервис %1 отвечает…</source>
        <translation>сервис %1 отвечает…</translation>
    </message>
    <message id="checkAttributeHalf">
        <source>признак не передаётся: нет %1</source>
        <translation>признак не передаётся: нет %1</translation>
    </message>
    <message id="checkBalance">
        <source>баланс карты получен, ответ по схеме</source>
        <translation>баланс карты получен, ответ по схеме</translation>
    </message>
    <message id="checkBreakerHalf">
        <source>ничего не меняет без %1</source>
        <translation>ничего не меняет без %1</translation>
    </message>
    <message id="checkCardRefused">
        <source>сервис отказал карте, код %1: %2</source>
        <translation>сервис отказал карте, код %1: %2</translation>
    </message>
    <message id="checkCatalogue">
        <source>товаров в каталоге: %1</source>
        <translation>товаров в каталоге: %1</translation>
    </message>
    <message id="checkCatalogueWrong">
        <source>каталог не читается</source>
        <translation>каталог не читается</translation>
    </message>
    <message id="checkCertificateEnded">
        <source>сертификат «%1» истёк %2</source>
        <translation>сертификат «%1» истёк %2</translation>
    </message>
    <message id="checkCertificateEnds">
        <source>сертификат «%1» истекает %2</source>
        <translation>сертификат «%1» истекает %2</translation>
    </message>
    <message id="checkChoose">
        <source>выберите одно из %1</source>
        <translation>выберите одно из %1</translation>
    </message>
    <message id="checkClockAhead">
        <source>часы спешат против сервиса на %1 с</source>
        <translation>часы спешат против сервиса на %1 с</translation>
    </message>
    <message id="checkClockBehind">
        <source>часы отстают от сервиса на %1 с</source>
        <translation>часы отстают от сервиса на %1 с</translation>
    </message>
    <message id="checkClockGood">
        <source>часы сходятся с сервисом, разница %1 с</source>
        <translation>часы сходятся с сервисом, разница %1 с</translation>
    </message>
    <message id="checkClockYourself">
        <source>сверьте часы этой машины сами</source>
        <translation>сверьте часы этой машины сами</translation>
    </message>
    <message id="checkCodeNeverAsked">
        <source>код не спросят никогда: %1 равно -1</source>
        <translation>код не спросят никогда: %1 равно -1</translation>
    </message>
    <message id="checkConfigMissing">
        <source>%1: нет такого файла; укажите файл настроек через --config</source>
        <translation>%1: нет такого файла; укажите файл настроек через --config</translation>
    </message>
    <message id="checkConfigUnusable">
        <source>настройки не читаются</source>
        <translation>настройки не читаются</translation>
    </message>
    <message id="checkConfirm">
        <source>задайте %1=true или уберите предел</source>
        <translation>задайте %1=true или уберите предел</translation>
    </message>
    <message id="checkConnected">
        <source>есть связь с %1: имя %2 мс, соединение %3 мс</source>
        <translation>есть связь с %1: имя %2 мс, соединение %3 мс</translation>
    </message>
    <message id="checkConnectedTls">
        <source>%1, TLS %2 мс</source>
        <translation>%1, TLS %2 мс</translation>
    </message>
    <message id="checkConvert">
        <source>переведите его в PEM: openssl x509 -in ФАЙЛ -outform pem</source>
        <translation>переведите его в PEM: openssl x509 -in ФАЙЛ -outform pem</translation>
    </message>
    <message id="checkCredentialsHalf">
        <source>нет %1</source>
        <translation>нет %1</translation>
    </message>
    <message id="checkCredentialsLetters">
        <source>в значении не только латинские буквы; оно передаётся в UTF-8, кодировка системы — %1</source>
        <translation>в значении не только латинские буквы; оно передаётся в UTF-8, кодировка системы — %1</translation>
    </message>
    <message id="checkDefault">
        <source>не задано, действует: %1</source>
        <translation>не задано, действует: %1</translation>
    </message>
    <message id="checkDefaults">
        <source>[%1] по умолчанию: %2</source>
        <translation>[%1] по умолчанию: %2</translation>
    </message>
    <message id="checkDelimiterEmpty">
        <source>разделитель пуст: тексты купонов не отделяются от сообщения и не печатаются</source>
        <translation>разделитель пуст: тексты купонов не отделяются от сообщения и не печатаются</translation>
    </message>
    <message id="checkExchangeFailed">
        <source>обмен не удался: %1</source>
        <translation>обмен не удался: %1</translation>
    </message>
    <message id="checkFault">
        <source>сервис не принял запрос: %1</source>
        <translation>сервис не принял запрос: %1</translation>
    </message>
    <message id="checkFileMissing">
        <source>файла %1 нет или он не читается</source>
        <translation>файла %1 нет или он не читается</translation>
    </message>
    <message id="checkFileUnreadable">
        <source>файл не читается: %1</source>
        <translation>файл не читается: %1</translation>
    </message>
    <message id="checkFixCredentials">
        <source>исправьте KorvelLoyaltyOnline:user и password</source>
        <translation>исправьте KorvelLoyaltyOnline:user и password</translation>
    </message>
    <message id="checkFixNames">
        <source>проверьте orgName, organization, businessUnit и pos со службой сервиса</source>
        <translation>проверьте orgName, organization, businessUnit и pos со службой сервиса</translation>
    </message>
    <message id="checkFixPath">
        <source>исправьте путь в KorvelLoyaltyOnline:url</source>
        <translation>исправьте путь в KorvelLoyaltyOnline:url</translation>
    </message>
    <message id="checkFixProxy">
        <source>задайте их в RestClient:proxy: http://имя:пароль@прокси</source>
        <translation>задайте их в RestClient:proxy: http://имя:пароль@прокси</translation>
    </message>
    <message id="checkFolderMissing">
        <source>папки %1 нет</source>
        <translation>папки %1 нет</translation>
    </message>
    <message id="checkForExample">
        <source>напишите, например, %1</source>
        <translation>напишите, например, %1</translation>
    </message>
    <message id="checkGiveCard">
        <source>укажите тестовую карту: --card НОМЕР</source>
        <translation>укажите тестовую карту: --card НОМЕР</translation>
    </message>
    <message id="checkGiveRights">
        <source>проверьте его путь и права доступа</source>
        <translation>проверьте его путь и права доступа</translation>
    </message>
    <message id="checkJoinSections">
        <source>соберите её настройки в одном месте</source>
        <translation>соберите её настройки в одном месте</translation>
    </message>
    <message id="checkKeepOneStatus">
        <source>оставьте каждый статус в одном списке</source>
        <translation>оставьте каждый статус в одном списке</translation>
    </message>
    <message id="checkKeyAlone">
        <source>ключ без сертификата ничего не меняет</source>
        <translation>ключ без сертификата ничего не меняет</translation>
    </message>
    <message id="checkKeyDiffers">
        <source>ключ от другого сертификата</source>
        <translation>ключ от другого сертификата</translation>
    </message>
    <message id="checkKeyMeant">
        <source>возможно, имелся в виду %1</source>
        <translation>возможно, имелся в виду %1</translation>
    </message>
    <message id="checkKeyMissing">
        <source>нет ключа PEM, который читается без пароля</source>
        <translation>нет ключа PEM, который читается без пароля</translation>
    </message>
    <message id="checkKeySeeReference">
        <source>уберите его; все ключи описаны в docs/settings.md</source>
        <translation>уберите его; все ключи описаны в docs/settings.md</translation>
    </message>
    <message id="checkKeyTwice">
        <source>ключ уже задан в строке %1, действует этот</source>
        <translation>ключ уже задан в строке %1, действует этот</translation>
    </message>
    <message id="checkKeyUnknown">
        <source>такого ключа нет, значение ни на что не влияет</source>
        <translation>такого ключа нет, значение ни на что не влияет</translation>
    </message>
    <message id="checkLatinCredentials">
        <source>убедитесь, что сервис ждёт UTF-8, или возьмите латинские буквы и цифры</source>
        <translation>убедитесь, что сервис ждёт UTF-8, или возьмите латинские буквы и цифры</translation>
    </message>
    <message id="checkLimitUnused">
        <source>ничего не меняет без %1</source>
        <translation>ничего не меняет без %1</translation>
    </message>
    <message id="checkLimitsCrossed">
        <source>предупреждение (%1 мин) не наступает раньше тревоги (%2 мин)</source>
        <translation>предупреждение (%1 мин) не наступает раньше тревоги (%2 мин)</translation>
    </message>
    <message id="checkLineMalformed">
        <source>строка не читается, столбец %1</source>
        <translation>строка не читается, столбец %1</translation>
    </message>
    <message id="checkLoyaltyOff">
        <source>лояльность на этой кассе выключена: чеки идут без баллов</source>
        <translation>лояльность на этой кассе выключена: чеки идут без баллов</translation>
    </message>
    <message id="checkLoyaltyOn">
        <source>чтобы включить её, уберите ключ или задайте true</source>
        <translation>чтобы включить её, уберите ключ или задайте true</translation>
    </message>
    <message id="checkMakeFolder">
        <source>создайте её или исправьте путь</source>
        <translation>создайте её или исправьте путь</translation>
    </message>
    <message id="checkMakeRoom">
        <source>освободите место: без него касса не сохранит чеки</source>
        <translation>освободите место: без него касса не сохранит чеки</translation>
    </message>
    <message id="checkMaskClose">
        <source>поставьте «}» за именем свойства</source>
        <translation>поставьте «}» за именем свойства</translation>
    </message>
    <message id="checkMaskMeant">
        <source>возможно, имелось в виду ${%1}</source>
        <translation>возможно, имелось в виду ${%1}</translation>
    </message>
    <message id="checkMaskOpen">
        <source>в маске не закрыто «${»</source>
        <translation>в маске не закрыто «${»</translation>
    </message>
    <message id="checkMaskSeeReference">
        <source>возьмите свойство из docs/settings.md</source>
        <translation>возьмите свойство из docs/settings.md</translation>
    </message>
    <message id="checkMaskUnknown">
        <source>в маске ${%1} всегда пусто: такого свойства нет</source>
        <translation>в маске ${%1} всегда пусто: такого свойства нет</translation>
    </message>
    <message id="checkMatchKey">
        <source>возьмите ключ, с которым заказан сертификат</source>
        <translation>возьмите ключ, с которым заказан сертификат</translation>
    </message>
    <message id="checkName">
        <source>проверьте имя в KorvelLoyaltyOnline:url и сервер имён</source>
        <translation>проверьте имя в KorvelLoyaltyOnline:url и сервер имён</translation>
    </message>
    <message id="checkNameCatalogue">
        <source>задайте Till:catalogue</source>
        <translation>задайте Till:catalogue</translation>
    </message>
    <message id="checkNameCertificate">
        <source>задайте RestClient:clientCert или уберите ключ</source>
        <translation>задайте RestClient:clientCert или уберите ключ</translation>
    </message>
    <message id="checkNameConfig">
        <source>укажите файл настроек через --config</source>
        <translation>укажите файл настроек через --config</translation>
    </message>
    <message id="checkNetwork">
        <source>проверьте сеть и KorvelLoyaltyOnline:timeout</source>
        <translation>проверьте сеть и KorvelLoyaltyOnline:timeout</translation>
    </message>
    <message id="checkNoCard">
        <source>запрос баланса не проверен</source>
        <translation>запрос баланса не проверен</translation>
    </message>
    <message id="checkNoCatalogue">
        <source>каталога нет: касса не знает ни одного товара</source>
        <translation>каталога нет: касса не знает ни одного товара</translation>
    </message>
    <message id="checkNoCertificate">
        <source>в файле %1 нет сертификата PEM</source>
        <translation>в файле %1 нет сертификата PEM</translation>
    </message>
    <message id="checkNoConfig">
        <source>файла till.ini нет: действуют значения по умолчанию</source>
        <translation>файла till.ini нет: действуют значения по умолчанию</translation>
    </message>
    <message id="checkNoConnection">
        <source>нет связи с %1: %2</source>
        <translation>нет связи с %1: %2</translation>
    </message>
    <message id="checkNoDate">
        <source>сервис не сообщает времени, часы не сверены</source>
        <translation>сервис не сообщает времени, часы не сверены</translation>
    </message>
    <message id="checkNotAmong">
        <source>значения «%1» нет, касса с ним не запустится</source>
        <translation>значения «%1» нет, касса с ним не запустится</translation>
    </message>
    <message id="checkNotBoolean">
        <source>«%1» — не true и не false, действует значение по умолчанию</source>
        <translation>«%1» — не true и не false, действует значение по умолчанию</translation>
    </message>
    <message id="checkNotDatabase">
        <source>не адрес базы данных</source>
        <translation>не адрес базы данных</translation>
    </message>
    <message id="checkNotInteger">
        <source>«%1» — не целое число, действует значение по умолчанию</source>
        <translation>«%1» — не целое число, действует значение по умолчанию</translation>
    </message>
    <message id="checkNotIntegers">
        <source>«%1» в списке — не целое число</source>
        <translation>«%1» в списке — не целое число</translation>
    </message>
    <message id="checkNotNumber">
        <source>«%1» — не число с точкой, действует значение по умолчанию</source>
        <translation>«%1» — не число с точкой, действует значение по умолчанию</translation>
    </message>
    <message id="checkNotSoap">
        <source>ответ — не сообщение сервиса лояльности</source>
        <translation>ответ — не сообщение сервиса лояльности</translation>
    </message>
    <message id="checkNotUrl">
        <source>не адрес http или https</source>
        <translation>не адрес http или https</translation>
    </message>
    <message id="checkOtherCard">
        <source>возьмите карту, которую сервис знает</source>
        <translation>возьмите карту, которую сервис знает</translation>
    </message>
    <message id="checkOtherService">
        <source>проверьте, тот ли это адрес и та ли версия сервиса</source>
        <translation>проверьте, тот ли это адрес и та ли версия сервиса</translation>
    </message>
    <message id="checkOtherState">
        <source>укажите другую папку в Till:state или --state</source>
        <translation>укажите другую папку в Till:state или --state</translation>
    </message>
    <message id="checkOutOfRange">
        <source>значение «%1» вне допустимых пределов %2</source>
        <translation>значение «%1» вне допустимых пределов %2</translation>
    </message>
    <message id="checkOverlaid">
        <source>действует вместо %1:%2</source>
        <translation>действует вместо %1:%2</translation>
    </message>
    <message id="checkPathWrong">
        <source>по этому пути сервиса нет (%1)</source>
        <translation>по этому пути сервиса нет (%1)</translation>
    </message>
    <message id="checkPercentageMissing">
        <source>без %1 кассир не видит процента уценки</source>
        <translation>без %1 кассир не видит процента уценки</translation>
    </message>
    <message id="checkPlainAuthorisation">
        <source>пароль и данные покупателей идут до %1 открытым текстом</source>
        <translation>пароль и данные покупателей идут до %1 открытым текстом</translation>
    </message>
    <message id="checkPlugin">
        <source>модуль лояльности %1 подходит этой кассе</source>
        <translation>модуль лояльности %1 подходит этой кассе</translation>
    </message>
    <message id="checkPluginWrong">
        <source>модуль лояльности не подходит</source>
        <translation>модуль лояльности не подходит</translation>
    </message>
    <message id="checkPort">
        <source>проверьте адрес и порт, запущен ли сервис, и сетевой экран</source>
        <translation>проверьте адрес и порт, запущен ли сервис, и сетевой экран</translation>
    </message>
    <message id="checkProxyUnauthorised">
        <source>прокси требует пользователя и пароль</source>
        <translation>прокси требует пользователя и пароль</translation>
    </message>
    <message id="checkPutPercentage">
        <source>поставьте %1 туда, где должен стоять процент</source>
        <translation>поставьте %1 туда, где должен стоять процент</translation>
    </message>
    <message id="checkRemoveOne">
        <source>уберите лишнюю строку</source>
        <translation>уберите лишнюю строку</translation>
    </message>
    <message id="checkRenew">
        <source>закажите новый сертификат заранее</source>
        <translation>закажите новый сертификат заранее</translation>
    </message>
    <message id="checkRequestRefused">
        <source>сервис не принял запрос (%1): %2</source>
        <translation>сервис не принял запрос (%1): %2</translation>
    </message>
    <message id="checkRoom">
        <source>на диске папки %1 свободно %2 МиБ</source>
        <translation>на диске папки %1 свободно %2 МиБ</translation>
    </message>
    <message id="checkRunAsOwner">
        <source>выполните проверку от имени пользователя кассы</source>
        <translation>выполните проверку от имени пользователя кассы</translation>
    </message>
    <message id="checkSameService">
        <source>укажите тот же сервис или уберите ключ</source>
        <translation>укажите тот же сервис или уберите ключ</translation>
    </message>
    <message id="checkSecretReadable">
        <source>секрет стоит в файле %1, который могут читать другие</source>
        <translation>секрет стоит в файле %1, который могут читать другие</translation>
    </message>
    <message id="checkSectionMeant">
        <source>возможно, имелась в виду [%1]</source>
        <translation>возможно, имелась в виду [%1]</translation>
    </message>
    <message id="checkSectionSeeReference">
        <source>уберите её; все секции описаны в docs/settings.md</source>
        <translation>уберите её; все секции описаны в docs/settings.md</translation>
    </message>
    <message id="checkSectionTwice">
        <source>секция [%1] уже начата в строке %2</source>
        <translation>секция [%1] уже начата в строке %2</translation>
    </message>
    <message id="checkSectionUnknown">
        <source>секцию [%1] никто не читает</source>
        <translation>секцию [%1] никто не читает</translation>
    </message>
    <message id="checkServiceSkipped">
        <source>сервис не проверен: --no-service</source>
        <translation>сервис не проверен: --no-service</translation>
    </message>
    <message id="checkSetBoth">
        <source>задайте оба значения больше нуля или уберите оба</source>
        <translation>задайте оба значения больше нуля или уберите оба</translation>
    </message>
    <message id="checkSetClock">
        <source>поставьте часы и включите их сверку (timedatectl): чеки уходят с этим временем</source>
        <translation>поставьте часы и включите их сверку (timedatectl): чеки уходят с этим временем</translation>
    </message>
    <message id="checkSetCredentials">
        <source>задайте пользователя и пароль или уберите оба</source>
        <translation>задайте пользователя и пароль или уберите оба</translation>
    </message>
    <message id="checkSetDelimiter">
        <source>задайте разделитель сервиса или уберите ключ</source>
        <translation>задайте разделитель сервиса или уберите ключ</translation>
    </message>
    <message id="checkSetKey">
        <source>задайте в RestClient:clientKey файл с ключом без пароля</source>
        <translation>задайте в RestClient:clientKey файл с ключом без пароля</translation>
    </message>
    <message id="checkSetLimit">
        <source>задайте %1, 0 спрашивает код всегда, или уберите useConfirmation</source>
        <translation>задайте %1, 0 спрашивает код всегда, или уберите useConfirmation</translation>
    </message>
    <message id="checkSetPartner">
        <source>задайте %1 в той же секции</source>
        <translation>задайте %1 в той же секции</translation>
    </message>
    <message id="checkSeverityError">
        <source>ошибка</source>
        <translation>ошибка</translation>
    </message>
    <message id="checkSeverityNote">
        <source>заметка</source>
        <translation>заметка</translation>
    </message>
    <message id="checkSeverityOk">
        <source>порядок</source>
        <translation>порядок</translation>
    </message>
    <message id="checkSeverityWarning">
        <source>предупреждение</source>
        <translation>предупреждение</translation>
    </message>
    <message id="checkSlow">
        <source>ускорьте сеть или сервис, или увеличьте KorvelLoyaltyOnline:timeout</source>
        <translation>ускорьте сеть или сервис, или увеличьте KorvelLoyaltyOnline:timeout</translation>
    </message>
    <message id="checkStateForeign">
        <source>папка %1 принадлежит пользователю %2</source>
        <translation>папка %1 принадлежит пользователю %2</translation>
    </message>
    <message id="checkStateGood">
        <source>папка %1 готова</source>
        <translation>папка %1 готова</translation>
    </message>
    <message id="checkStateImpossible">
        <source>папку %1 нельзя создать в %2</source>
        <translation>папку %1 нельзя создать в %2</translation>
    </message>
    <message id="checkStateMissing">
        <source>папки %1 ещё нет, касса создаст её</source>
        <translation>папки %1 ещё нет, касса создаст её</translation>
    </message>
    <message id="checkStateNoFolder">
        <source>%1 — не папка</source>
        <translation>%1 — не папка</translation>
    </message>
    <message id="checkStateReadOnly">
        <source>в папку %1 нельзя писать</source>
        <translation>в папку %1 нельзя писать</translation>
    </message>
    <message id="checkStateReadable">
        <source>в папку %1 могут заглядывать другие: там данные покупателей</source>
        <translation>в папку %1 могут заглядывать другие: там данные покупателей</translation>
    </message>
    <message id="checkStateRights">
        <source>дайте пользователю кассы права или измените Till:state</source>
        <translation>дайте пользователю кассы права или измените Till:state</translation>
    </message>
    <message id="checkStateTakeRights">
        <source>chmod 700 %1</source>
        <translation>chmod 700 %1</translation>
    </message>
    <message id="checkStatusesTwice">
        <source>статусы %1 есть и в forbiddenCardStatusesForCustomer: узнает и покупатель</source>
        <translation>статусы %1 есть и в forbiddenCardStatusesForCustomer: узнает и покупатель</translation>
    </message>
    <message id="checkTakeRights">
        <source>chmod 600 %1; пароль лучше держать в отдельном файле: @file:/путь</source>
        <translation>chmod 600 %1; пароль лучше держать в отдельном файле: @file:/путь</translation>
    </message>
    <message id="checkTemplate">
        <source>шаблон печати %1 в порядке</source>
        <translation>шаблон печати %1 в порядке</translation>
    </message>
    <message id="checkTemplateWrong">
        <source>шаблон %1 не печатается</source>
        <translation>шаблон %1 не печатается</translation>
    </message>
    <message id="checkTlsUnused">
        <source>ничего не меняет: адрес сервиса начинается с http://</source>
        <translation>ничего не меняет: адрес сервиса начинается с http://</translation>
    </message>
    <message id="checkTook">
        <source>ответ занял %1 мс из %2 с</source>
        <translation>ответ занял %1 мс из %2 с</translation>
    </message>
    <message id="checkTrust">
        <source>проверьте сертификат сервиса, RestClient:caFile и часы этой машины</source>
        <translation>проверьте сертификат сервиса, RestClient:caFile и часы этой машины</translation>
    </message>
    <message id="checkUnauthorised">
        <source>сервис не принял пользователя и пароль (%1)</source>
        <translation>сервис не принял пользователя и пароль (%1)</translation>
    </message>
    <message id="checkUnavailable">
        <source>сервис сейчас недоступен (%1)</source>
        <translation>сервис сейчас недоступен (%1)</translation>
    </message>
    <message id="checkUseHttps">
        <source>укажите в KorvelLoyaltyOnline:url адрес https://</source>
        <translation>укажите в KorvelLoyaltyOnline:url адрес https://</translation>
    </message>
    <message id="checkUserColon">
        <source>в имени двоеточие: сервис примет его остаток за начало пароля</source>
        <translation>в имени двоеточие: сервис примет его остаток за начало пароля</translation>
    </message>
    <message id="checkUserMark">
        <source>знак %2 в имени заменяется паролем</source>
        <translation>знак %2 в имени заменяется паролем</translation>
    </message>
    <message id="checkUserWithoutColon">
        <source>попросите у сервиса имя без двоеточия</source>
        <translation>попросите у сервиса имя без двоеточия</translation>
    </message>
    <message id="checkUserWithoutMark">
        <source>попросите у сервиса имя без %2</source>
        <translation>попросите у сервиса имя без %2</translation>
    </message>
    <message id="checkWarnEarlier">
        <source>задайте warnMinutes меньше alarmMinutes</source>
        <translation>задайте warnMinutes меньше alarmMinutes</translation>
    </message>
    <message id="checkWorst">
        <source>Итог: %1</source>
        <translation>Итог: %1</translation>
    </message>
    <message id="commandLineAccept">
        <source>проверяет, соблюдает ли сервис лояльности протокол; модуль не загружает</source>
        <translation>проверяет, соблюдает ли сервис лояльности протокол; модуль не загружает</translation>
    </message>
    <message id="commandLineAcceptArticle">
        <source>товар, известный сервису, и его цена; можно указать несколько раз</source>
        <translation>товар, известный сервису, и его цена; можно указать несколько раз</translation>
    </message>
    <message id="commandLineAcceptCaFile">
        <source>сертификаты PEM, которым доверять вместо системных</source>
        <translation>сертификаты PEM, которым доверять вместо системных</translation>
    </message>
    <message id="commandLineAcceptCard">
        <source>тестовая карта</source>
        <translation>тестовая карта</translation>
    </message>
    <message id="commandLineAcceptCode">
        <source>код подтверждения, который всегда сообщают держателю карты</source>
        <translation>код подтверждения, который всегда сообщают держателю карты</translation>
    </message>
    <message id="commandLineAcceptCodeCommand">
        <source>печатает код, сообщённый держателю, для KORVEL_CARD и KORVEL_CHEQUE</source>
        <translation>печатает код, сообщённый держателю, для KORVEL_CARD и KORVEL_CHEQUE</translation>
    </message>
    <message id="commandLineAcceptConfig">
        <source>настройки: url, user и password; без него till.ini</source>
        <translation>настройки: url, user и password; без него till.ini</translation>
    </message>
    <message id="commandLineAcceptCoupon">
        <source>применимый купон</source>
        <translation>применимый купон</translation>
    </message>
    <message id="commandLineAcceptList">
        <source>перечисляет сценарии и их правила, ничего не запрашивая</source>
        <translation>перечисляет сценарии и их правила, ничего не запрашивая</translation>
    </message>
    <message id="commandLineAcceptOnly">
        <source>этот сценарий; можно указать несколько раз</source>
        <translation>этот сценарий; можно указать несколько раз</translation>
    </message>
    <message id="commandLineAcceptOrgName">
        <source>сеть, orgName</source>
        <translation>сеть, orgName</translation>
    </message>
    <message id="commandLineAcceptOrganization">
        <source>организация</source>
        <translation>организация</translation>
    </message>
    <message id="commandLineAcceptPasswordFile">
        <source>пароль в первой строке файла</source>
        <translation>пароль в первой строке файла</translation>
    </message>
    <message id="commandLineAcceptPos">
        <source>касса; без неё касса из образцов</source>
        <translation>касса; без неё касса из образцов</translation>
    </message>
    <message id="commandLineAcceptProtocol">
        <source>папка наподобие protocol/ вместо встроенной</source>
        <translation>папка наподобие protocol/ вместо встроенной</translation>
    </message>
    <message id="commandLineAcceptShop">
        <source>магазин, BusinessUnit</source>
        <translation>магазин, BusinessUnit</translation>
    </message>
    <message id="commandLineAcceptTimeout">
        <source>предел каждого обмена в секундах; без него 15</source>
        <translation>предел каждого обмена в секундах; без него 15</translation>
    </message>
    <message id="commandLineAcceptUnknownCard">
        <source>карта, которой сервис не знает</source>
        <translation>карта, которой сервис не знает</translation>
    </message>
    <message id="commandLineAcceptUrl">
        <source>адрес сервиса; без него адрес из настроек</source>
        <translation>адрес сервиса; без него адрес из настроек</translation>
    </message>
    <message id="commandLineAcceptUser">
        <source>пользователь для авторизации Basic</source>
        <translation>пользователь для авторизации Basic</translation>
    </message>
    <message id="commandLineAcceptWrite">
        <source>регистрирует и чеки на тестовую карту и возвращает всё назад</source>
        <translation>регистрирует и чеки на тестовую карту и возвращает всё назад</translation>
    </message>
    <message id="commandLineArguments">
        <source>Аргументы</source>
        <translation>Аргументы</translation>
    </message>
    <message id="commandLineAsked">
        <source>номер чека или возврата, либо карты: её последние чеки</source>
        <translation>номер чека или возврата, либо карты: её последние чеки</translation>
    </message>
    <message id="commandLineBundle">
        <source>записать один архив для поддержки, без паролей и кодов</source>
        <translation>записать один архив для поддержки, без паролей и кодов</translation>
    </message>
    <message id="commandLineCard">
        <source>это номер карты</source>
        <translation>это номер карты</translation>
    </message>
    <message id="commandLineCheck">
        <source>проверяет настройки, машину и сервис; 0: порядок, 1: предупреждения, 2: ошибки</source>
        <translation>проверяет настройки, машину и сервис; 0: порядок, 1: предупреждения, 2: ошибки</translation>
    </message>
    <message id="commandLineCheckCard">
        <source>тестовая карта, баланс которой запросить</source>
        <translation>тестовая карта, баланс которой запросить</translation>
    </message>
    <message id="commandLineCheckNoService">
        <source>не обращаться к сервису</source>
        <translation>не обращаться к сервису</translation>
    </message>
    <message id="commandLineCheque">
        <source>это номер чека</source>
        <translation>это номер чека</translation>
    </message>
    <message id="commandLineCommandWord">
        <source>КОМАНДА</source>
        <translation>КОМАНДА</translation>
    </message>
    <message id="commandLineCommands">
        <source>Команды</source>
        <translation>Команды</translation>
    </message>
    <message id="commandLineConfig">
        <source>настройки; без него till.ini в этой папке или установленный</source>
        <translation>настройки; без него till.ini в этой папке или установленный</translation>
    </message>
    <message id="commandLineExcludes">
        <source>без</source>
        <translation>без</translation>
    </message>
    <message id="commandLineExplain">
        <source>рассказывает, где баллы чека или карты; ничего не меняет, модуля не загружает</source>
        <translation>рассказывает, где баллы чека или карты; ничего не меняет, модуля не загружает</translation>
    </message>
    <message id="commandLineFromBundle">
        <source>архив для поддержки вместо рабочей папки</source>
        <translation>архив для поддержки вместо рабочей папки</translation>
    </message>
    <message id="commandLineHelp">
        <source>выводит эту справку и завершает работу</source>
        <translation>выводит эту справку и завершает работу</translation>
    </message>
    <message id="commandLineId">
        <source>только документ, метка которого начинается так</source>
        <translation>только документ, метка которого начинается так</translation>
    </message>
    <message id="commandLineJson">
        <source>для программ: JSON вместо текста</source>
        <translation>для программ: JSON вместо текста</translation>
    </message>
    <message id="commandLineNoService">
        <source>не спрашивать систему лояльности</source>
        <translation>не спрашивать систему лояльности</translation>
    </message>
    <message id="commandLineOptions">
        <source>Параметры</source>
        <translation>Параметры</translation>
    </message>
    <message id="commandLineOptionsWord">
        <source>ПАРАМЕТРЫ</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message id="commandLinePlugin">
        <source>модуль лояльности; без него установленный с программой</source>
        <translation>модуль лояльности; без него установленный с программой</translation>
    </message>
    <message id="commandLineQueue">
        <source>следит за исходящей очередью, в том числе при работающей кассе; модуль не загружает</source>
        <translation>следит за исходящей очередью, в том числе при работающей кассе; модуль не загружает</translation>
    </message>
    <message id="commandLineQueueDeliver">
        <source>отправляет сейчас всё, что ждёт; 0: доставлено всё, 1: не всё</source>
        <translation>отправляет сейчас всё, что ждёт; 0: доставлено всё, 1: не всё</translation>
    </message>
    <message id="commandLineQueueExport">
        <source>переносит недоставленное в файл, для другой машины</source>
        <translation>переносит недоставленное в файл, для другой машины</translation>
    </message>
    <message id="commandLineQueueExportFile">
        <source>сюда попадут сообщения, без логина и пароля</source>
        <translation>сюда попадут сообщения, без логина и пароля</translation>
    </message>
    <message id="commandLineQueueId">
        <source>номер сообщения или его начало</source>
        <translation>номер сообщения или его начало</translation>
    </message>
    <message id="commandLineQueueIds">
        <source>номера сообщений или их начала</source>
        <translation>номера сообщений или их начала</translation>
    </message>
    <message id="commandLineQueueImport">
        <source>принимает сообщения из такого файла</source>
        <translation>принимает сообщения из такого файла</translation>
    </message>
    <message id="commandLineQueueImportFile">
        <source>записан командой export</source>
        <translation>записан командой export</translation>
    </message>
    <message id="commandLineQueueList">
        <source>что не доставлено, в порядке постановки в очередь</source>
        <translation>что не доставлено, в порядке постановки в очередь</translation>
    </message>
    <message id="commandLineQueueListAll">
        <source>доставленные сообщения тоже</source>
        <translation>доставленные сообщения тоже</translation>
    </message>
    <message id="commandLineQueueListStates">
        <source>только сообщения в этих состояниях: pending, sending, delivered, refused, parked</source>
        <translation>только сообщения в этих состояниях: pending, sending, delivered, refused, parked</translation>
    </message>
    <message id="commandLineQueueMeantAll">
        <source>все сообщения, для которых это возможно, вместо номеров</source>
        <translation>все сообщения, для которых это возможно, вместо номеров</translation>
    </message>
    <message id="commandLineQueueMetrics">
        <source>те же показатели текстом OpenMetrics</source>
        <translation>те же показатели текстом OpenMetrics</translation>
    </message>
    <message id="commandLineQueuePlain">
        <source>с логином, паролем и номерами карт</source>
        <translation>с логином, паролем и номерами карт</translation>
    </message>
    <message id="commandLineQueueReauthorise">
        <source>даёт недоставленному логин и пароль из настроек</source>
        <translation>даёт недоставленному логин и пароль из настроек</translation>
    </message>
    <message id="commandLineQueueRetry">
        <source>разрешает отправить сообщения при первой возможности</source>
        <translation>разрешает отправить сообщения при первой возможности</translation>
    </message>
    <message id="commandLineQueueRetryStates">
        <source>все сообщения в этих состояниях вместо номеров: pending, refused, parked</source>
        <translation>все сообщения в этих состояниях вместо номеров: pending, refused, parked</translation>
    </message>
    <message id="commandLineQueueSetAside">
        <source>откладывает сообщения, пока человек не вернёт их командой retry</source>
        <translation>откладывает сообщения, пока человек не вернёт их командой retry</translation>
    </message>
    <message id="commandLineQueueSetAsideStates">
        <source>все сообщения в этих состояниях вместо номеров: pending, refused</source>
        <translation>все сообщения в этих состояниях вместо номеров: pending, refused</translation>
    </message>
    <message id="commandLineQueueShow">
        <source>одно сообщение со всем, что о нём хранится</source>
        <translation>одно сообщение со всем, что о нём хранится</translation>
    </message>
    <message id="commandLineQueueState">
        <source>папка состояния кассы; без него Till:state</source>
        <translation>папка состояния кассы; без него Till:state</translation>
    </message>
    <message id="commandLineQueueStatus">
        <source>показатели; код завершения 0: порядок, 1: предупреждение, 2: тревога</source>
        <translation>показатели; код завершения 0: порядок, 1: предупреждение, 2: тревога</translation>
    </message>
    <message id="commandLineQueueWatch">
        <source>постоянно отправляет всё, чему пришёл срок: служба доставки</source>
        <translation>постоянно отправляет всё, чему пришёл срок: служба доставки</translation>
    </message>
    <message id="commandLineQueueWatchOnce">
        <source>отправляет то, чему пришёл срок, и завершает работу</source>
        <translation>отправляет то, чему пришёл срок, и завершает работу</translation>
    </message>
    <message id="commandLineRun">
        <source>продаёт по сценарию или по командам с клавиатуры</source>
        <translation>продаёт по сценарию или по командам с клавиатуры</translation>
    </message>
    <message id="commandLineScript">
        <source>команды; без него стандартный ввод</source>
        <translation>команды; без него стандартный ввод</translation>
    </message>
    <message id="commandLineTill">
        <source>Касса, которая продаёт с модулем лояльности.</source>
        <translation>Касса, которая продаёт с модулем лояльности.</translation>
    </message>
    <message id="commandLineTillState">
        <source>документы, очередь, журналы и чеки</source>
        <translation>документы, очередь, журналы и чеки</translation>
    </message>
    <message id="commandLineTranscript">
        <source>сюда пишется по объекту JSON на команду; -: стандартный вывод</source>
        <translation>сюда пишется по объекту JSON на команду; -: стандартный вывод</translation>
    </message>
    <message id="commandLineVersion">
        <source>выводит версию программы и завершает работу</source>
        <translation>выводит версию программы и завершает работу</translation>
    </message>
    <message id="commandLineWindow">
        <source>открывает окно кассира</source>
        <translation>открывает окно кассира</translation>
    </message>
    <message id="commandLineWindowProgram">
        <source>Окно кассира.</source>
        <translation>Окно кассира.</translation>
    </message>
    <message id="commandLineWord">
        <source>Вызов</source>
        <translation>Вызов</translation>
    </message>
    <message id="configColonInSection">
        <source>«:» в имени секции; выберите имя без неё</source>
        <translation>«:» в имени секции; выберите имя без неё</translation>
    </message>
    <message id="configEqualsMissing">
        <source>не хватает «=»; напишите «ключ = значение» или поставьте «#» перед комментарием</source>
        <translation>не хватает «=»; напишите «ключ = значение» или поставьте «#» перед комментарием</translation>
    </message>
    <message id="configKeyMissing">
        <source>у настройки нет ключа; напишите его перед «=»</source>
        <translation>у настройки нет ключа; напишите его перед «=»</translation>
    </message>
    <message id="configKeyRepeated">
        <source>%1:%2: ключ %3: уже задан в строке %4, действует этот</source>
        <translation>%1:%2: ключ %3: уже задан в строке %4, действует этот</translation>
    </message>
    <message id="configLineNotUtf8">
        <source>строка не в кодировке UTF-8; сохраните файл в UTF-8</source>
        <translation>строка не в кодировке UTF-8; сохраните файл в UTF-8</translation>
    </message>
    <message id="configMalformedBoolean">
        <source>ожидалось true или false, действует значение по умолчанию</source>
        <translation>ожидалось true или false, действует значение по умолчанию</translation>
    </message>
    <message id="configMalformedInteger">
        <source>ожидалось целое число, действует значение по умолчанию</source>
        <translation>ожидалось целое число, действует значение по умолчанию</translation>
    </message>
    <message id="configMalformedItem">
        <source>ожидались целые числа через запятую, «%1» пропущено</source>
        <translation>ожидались целые числа через запятую, «%1» пропущено</translation>
    </message>
    <message id="configMalformedNumber">
        <source>ожидалось число, действует значение по умолчанию</source>
        <translation>ожидалось число, действует значение по умолчанию</translation>
    </message>
    <message id="configNotUtf8">
        <source>%1: файл не в кодировке UTF-8; сохраните его в UTF-8</source>
        <translation>%1: файл не в кодировке UTF-8; сохраните его в UTF-8</translation>
    </message>
    <message id="configOpenSection">
        <source>не хватает «]»; закройте ею имя секции</source>
        <translation>не хватает «]»; закройте ею имя секции</translation>
    </message>
    <message id="configSectionMissing">
        <source>настройка перед первой секцией; поставьте над ней «[секция]»</source>
        <translation>настройка перед первой секцией; поставьте над ней «[секция]»</translation>
    </message>
    <message id="configSectionWithoutName">
        <source>у секции нет имени; напишите его между «[» и «]»</source>
        <translation>у секции нет имени; напишите его между «[» и «]»</translation>
    </message>
    <message id="configTextBehindSection">
        <source>текст после «]»; комментарии и настройки пишите в отдельных строках</source>
        <translation>текст после «]»; комментарии и настройки пишите в отдельных строках</translation>
    </message>
    <message id="configTooLong">
        <source>%1: в файле больше %2 МиБ, это не настройки; проверьте его путь</source>
        <translation>%1: в файле больше %2 МиБ, это не настройки; проверьте его путь</translation>
    </message>
    <message id="configUnreadable">
        <source>%1: файл не читается: %2; проверьте его путь и права доступа</source>
        <translation>%1: файл не читается: %2; проверьте его путь и права доступа</translation>
    </message>
    <message id="configWarning">
        <source>%1ключ %2: %3</source>
        <translation>%1ключ %2: %3</translation>
    </message>
    <message id="consoleAnswers">
        <source>Кассира спрашивают: %1, он отвечает: %2</source>
        <translation>Кассира спрашивают: %1, он отвечает: %2</translation>
    </message>
    <message id="consoleBalance">
        <source>, баланс: %1 (баллы)</source>
        <translation>, баланс: %1 (баллы)</translation>
    </message>
    <message id="consoleCancelled">
        <source>отменён</source>
        <translation>отменён</translation>
    </message>
    <message id="consoleCard">
        <source>Карта %1</source>
        <translation>Карта %1</translation>
    </message>
    <message id="consoleClosed">
        <source>закрыт</source>
        <translation>закрыт</translation>
    </message>
    <message id="consoleCorrection">
        <source>коррекция</source>
        <translation>коррекция</translation>
    </message>
    <message id="consoleCoupon">
        <source>Купон %1</source>
        <translation>Купон %1</translation>
    </message>
    <message id="consoleDiscount">
        <source>, скидка %1</source>
        <translation>, скидка %1</translation>
    </message>
    <message id="consoleDocument">
        <source>Документ %1 (%2): %3</source>
        <translation>Документ %1 (%2): %3</translation>
    </message>
    <message id="consoleEnqueued">
        <source>Чек в очереди отправки, на диске.</source>
        <translation>Чек в очереди отправки, на диске.</translation>
    </message>
    <message id="consoleForCashier">
        <source>Кассиру: %1</source>
        <translation>Кассиру: %1</translation>
    </message>
    <message id="consoleForCustomer">
        <source>Покупателю: %1</source>
        <translation>Покупателю: %1</translation>
    </message>
    <message id="consoleFormPrompt">
        <source>%1 (пусто: %2): </source>
        <translation>%1 (пусто: %2): </translation>
    </message>
    <message id="consoleNoDocument">
        <source>Нет открытого документа.</source>
        <translation>Нет открытого документа.</translation>
    </message>
    <message id="consoleOpen">
        <source>открыт</source>
        <translation>открыт</translation>
    </message>
    <message id="consolePaid">
        <source>Оплачено (%1): %2</source>
        <translation>Оплачено (%1): %2</translation>
    </message>
    <message id="consolePaidWithPoints">
        <source>Оплачено баллами: %1, можно потратить: %2</source>
        <translation>Оплачено баллами: %1, можно потратить: %2</translation>
    </message>
    <message id="consolePoints">
        <source>, баллы %1</source>
        <translation>, баллы %1</translation>
    </message>
    <message id="consolePointsAvailable">
        <source>Можно потратить баллов: %1</source>
        <translation>Можно потратить баллов: %1</translation>
    </message>
    <message id="consolePointsBack">
        <source>Будет возвращено баллов: %1</source>
        <translation>Будет возвращено баллов: %1</translation>
    </message>
    <message id="consolePrompt">
        <source>касса&gt; </source>
        <translation>касса&gt; </translation>
    </message>
    <message id="consolePromptWithoutLoyalty">
        <source>касса без лояльности&gt; </source>
        <translation>касса без лояльности&gt; </translation>
    </message>
    <message id="consoleReads">
        <source>Кассир читает: %1</source>
        <translation>Кассир читает: %1</translation>
    </message>
    <message id="consoleRefused">
        <source>Отказ: «%1»</source>
        <translation>Отказ: «%1»</translation>
    </message>
    <message id="consoleRegistered">
        <source>Зарегистрирован в системе лояльности; начислено баллов: %1, баланс: %2</source>
        <translation>Зарегистрирован в системе лояльности; начислено баллов: %1, баланс: %2</translation>
    </message>
    <message id="consoleReturn">
        <source>возврат без чека</source>
        <translation>возврат без чека</translation>
    </message>
    <message id="consoleReturnOfSale">
        <source>возврат по чеку %1</source>
        <translation>возврат по чеку %1</translation>
    </message>
    <message id="consoleSale">
        <source>продажа</source>
        <translation>продажа</translation>
    </message>
    <message id="consoleServiceAsked">
        <source>Обращение к системе лояльности.</source>
        <translation>Обращение к системе лояльности.</translation>
    </message>
    <message id="consoleStopped">
        <source>Модуль лояльности остановил операцию.</source>
        <translation>Модуль лояльности остановил операцию.</translation>
    </message>
    <message id="consoleSum">
        <source>Сумма %1%2. %3</source>
        <translation>Сумма %1%2. %3</translation>
    </message>
    <message id="consoleToPay">
        <source>К оплате %1</source>
        <translation>К оплате %1</translation>
    </message>
    <message id="consoleToPayBack">
        <source>К возврату %1</source>
        <translation>К возврату %1</translation>
    </message>
    <message id="dialogChoiceCancel">
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message id="dialogChoiceOk">
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message id="documentDamaged">
        <source>%1: повреждён в байте %2: %3; %4</source>
        <translation>%1: повреждён в байте %2: %3; %4</translation>
    </message>
    <message id="documentNotSaved">
        <source>Не удалось сохранить документ: %1</source>
        <translation>Не удалось сохранить документ: %1</translation>
    </message>
    <message id="documentNumberTaken">
        <source>%1: там другой документ с этим номером; отмените открытый</source>
        <translation>%1: там другой документ с этим номером; отмените открытый</translation>
    </message>
    <message id="documentNumberUnreadable">
        <source>%1: не читается наибольший номер документа; восстановите файл или удалите его, чтобы считать дальше по имеющимся документам</source>
        <translation>%1: не читается наибольший номер документа; восстановите файл или удалите его, чтобы считать дальше по имеющимся документам</translation>
    </message>
    <message id="documentNumberWrong">
        <source>%1: «%2» — не номер документа; номер состоит из букв и цифр</source>
        <translation>%1: «%2» — не номер документа; номер состоит из букв и цифр</translation>
    </message>
    <message id="documentRestoreRemedy">
        <source>восстановите файл из копии или уберите его</source>
        <translation>восстановите файл из копии или уберите его</translation>
    </message>
    <message id="documentTypeNotKept">
        <source>значения типа %1 нельзя хранить в документе</source>
        <translation>значения типа %1 нельзя хранить в документе</translation>
    </message>
    <message id="explainArchiveWithoutQueue">
        <source>В архиве нет сообщений очереди</source>
        <translation>В архиве нет сообщений очереди</translation>
    </message>
    <message id="explainAttempt">
        <source>Попытка %1 отправить сообщение не удалась: %2</source>
        <translation>Попытка %1 отправить сообщение не удалась: %2</translation>
    </message>
    <message id="explainAvailable">
        <source>можно списать %1</source>
        <translation>можно списать %1</translation>
    </message>
    <message id="explainBalance">
        <source>на карте %1</source>
        <translation>на карте %1</translation>
    </message>
    <message id="explainBalanceAgreed">
        <source>Система лояльности узнала карту %1</source>
        <translation>Система лояльности узнала карту %1</translation>
    </message>
    <message id="explainBalanceNow">
        <source>Система лояльности сейчас</source>
        <translation>Система лояльности сейчас</translation>
    </message>
    <message id="explainBalanceRefused">
        <source>Система лояльности не приняла карту %1</source>
        <translation>Система лояльности не приняла карту %1</translation>
    </message>
    <message id="explainBalanceUnanswered">
        <source>На вопрос о карте %1 система лояльности не ответила</source>
        <translation>На вопрос о карте %1 система лояльности не ответила</translation>
    </message>
    <message id="explainBooked">
        <source>проведены в системе лояльности</source>
        <translation>проведены в системе лояльности</translation>
    </message>
    <message id="explainCalculateAgreed">
        <source>Система лояльности рассчитала чек; этим ещё ничего не проведено</source>
        <translation>Система лояльности рассчитала чек; этим ещё ничего не проведено</translation>
    </message>
    <message id="explainCalculateRefused">
        <source>Система лояльности отказалась рассчитать чек</source>
        <translation>Система лояльности отказалась рассчитать чек</translation>
    </message>
    <message id="explainCalculateUnanswered">
        <source>На запрос расчёта система лояльности не ответила; проведено ничего не было</source>
        <translation>На запрос расчёта система лояльности не ответила; проведено ничего не было</translation>
    </message>
    <message id="explainCalculateWithCode">
        <source>Система лояльности рассчитала чек и выслала покупателю код подтверждения</source>
        <translation>Система лояльности рассчитала чек и выслала покупателю код подтверждения</translation>
    </message>
    <message id="explainCancelled">
        <source>Документ отменён на кассе</source>
        <translation>Документ отменён на кассе</translation>
    </message>
    <message id="explainClosed">
        <source>Документ закрыт и напечатан</source>
        <translation>Документ закрыт и напечатан</translation>
    </message>
    <message id="explainDelivered">
        <source>Сообщение доставлено: система лояльности провела документ</source>
        <translation>Сообщение доставлено: система лояльности провела документ</translation>
    </message>
    <message id="explainEarned">
        <source>начислено %1</source>
        <translation>начислено %1</translation>
    </message>
    <message id="explainEnqueued">
        <source>Документ записан в очередь отправки, сообщение %1</source>
        <translation>Документ записан в очередь отправки, сообщение %1</translation>
    </message>
    <message id="explainForeignAnswer">
        <source>ответил кто-то другой</source>
        <translation>ответил кто-то другой</translation>
    </message>
    <message id="explainFromDocument">
        <source>документ</source>
        <translation>документ</translation>
    </message>
    <message id="explainFromJournal">
        <source>журнал</source>
        <translation>журнал</translation>
    </message>
    <message id="explainFromLog">
        <source>лог</source>
        <translation>лог</translation>
    </message>
    <message id="explainFromQueue">
        <source>очередь</source>
        <translation>очередь</translation>
    </message>
    <message id="explainFromService">
        <source>система</source>
        <translation>система</translation>
    </message>
    <message id="explainGivenBack">
        <source>возвращено списанных %1</source>
        <translation>возвращено списанных %1</translation>
    </message>
    <message id="explainHeading">
        <source>%1, %2 (метка %3)</source>
        <translation>%1, %2 (метка %3)</translation>
    </message>
    <message id="explainHeadingCard">
        <source>карта %1</source>
        <translation>карта %1</translation>
    </message>
    <message id="explainHeadingNoCard">
        <source>без карты</source>
        <translation>без карты</translation>
    </message>
    <message id="explainHeadingReturn">
        <source>Возврат %1</source>
        <translation>Возврат %1</translation>
    </message>
    <message id="explainHeadingReturnOf">
        <source>Возврат %1 по чеку %2</source>
        <translation>Возврат %1 по чеку %2</translation>
    </message>
    <message id="explainHeadingSale">
        <source>Чек %1</source>
        <translation>Чек %1</translation>
    </message>
    <message id="explainIsParked">
        <source>отложены в очереди до решения человека</source>
        <translation>отложены в очереди до решения человека</translation>
    </message>
    <message id="explainJournalEndsTorn">
        <source>Последняя строка журнала не дописана: касса как раз пишет её, или питание пропало</source>
        <translation>Последняя строка журнала не дописана: касса как раз пишет её, или питание пропало</translation>
    </message>
    <message id="explainJournalTorn">
        <source>Повреждённых строк журнала пропущено: %1; в рассказе может чего-то не хватать</source>
        <translation>Повреждённых строк журнала пропущено: %1; в рассказе может чего-то не хватать</translation>
    </message>
    <message id="explainLastOfCard">
        <source>Карта %1: последние чеки и возвраты, всего их больше</source>
        <translation>Карта %1: последние чеки и возвраты, всего их больше</translation>
    </message>
    <message id="explainLogged">
        <source>Журнал программы: %1</source>
        <translation>Журнал программы: %1</translation>
    </message>
    <message id="explainMessageRefused">
        <source>Система лояльности отказалась принять сообщение: %1</source>
        <translation>Система лояльности отказалась принять сообщение: %1</translation>
    </message>
    <message id="explainMoved">
        <source>Сообщение перенесено в файл %1 для другой машины</source>
        <translation>Сообщение перенесено в файл %1 для другой машины</translation>
    </message>
    <message id="explainNeverEarned">
        <source>их не было: некому начислять</source>
        <translation>их не было: некому начислять</translation>
    </message>
    <message id="explainNext">
        <source>Что делать: %1</source>
        <translation>Что делать: %1</translation>
    </message>
    <message id="explainNextAskService">
        <source>Спросите владельца системы лояльности, проведён ли документ с этим номером и временем; до ответа ничего не начисляйте вручную</source>
        <translation>Спросите владельца системы лояльности, проведён ли документ с этим номером и временем; до ответа ничего не начисляйте вручную</translation>
    </message>
    <message id="explainNextClose">
        <source>Закройте документ на кассе: проведённый раньше второй раз не считается</source>
        <translation>Закройте документ на кассе: проведённый раньше второй раз не считается</translation>
    </message>
    <message id="explainNextDeliver">
        <source>Сообщение уйдёт само; чтобы отправить его сейчас: korvel-till queue deliver</source>
        <translation>Сообщение уйдёт само; чтобы отправить его сейчас: korvel-till queue deliver</translation>
    </message>
    <message id="explainNextForeign">
        <source>Проверьте KorvelLoyaltyOnline:url и то, что стоит между кассой и системой лояльности; проведён ли документ, знает её владелец</source>
        <translation>Проверьте KorvelLoyaltyOnline:url и то, что стоит между кассой и системой лояльности; проведён ли документ, знает её владелец</translation>
    </message>
    <message id="explainNextMoved">
        <source>Посмотрите korvel-till queue list там, где файл принят; если нигде, примените к нему здесь korvel-till queue import</source>
        <translation>Посмотрите korvel-till queue list там, где файл принят; если нигде, примените к нему здесь korvel-till queue import</translation>
    </message>
    <message id="explainNextNoCard">
        <source>На кассе ничего сделать нельзя: чек продан без карты. Начислить баллы за него может только владелец системы лояльности</source>
        <translation>На кассе ничего сделать нельзя: чек продан без карты. Начислить баллы за него может только владелец системы лояльности</translation>
    </message>
    <message id="explainNextNothing">
        <source>Ничего делать не нужно</source>
        <translation>Ничего делать не нужно</translation>
    </message>
    <message id="explainNextOpen">
        <source>Закройте документ на кассе</source>
        <translation>Закройте документ на кассе</translation>
    </message>
    <message id="explainNextParked">
        <source>Прочитайте сообщение: korvel-till queue show %1. Отправить снова: korvel-till queue retry %1</source>
        <translation>Прочитайте сообщение: korvel-till queue show %1. Отправить снова: korvel-till queue retry %1</translation>
    </message>
    <message id="explainNextQueueUnseen">
        <source>Сделайте очередь доступной (korvel-till queue status) и спросите ещё раз</source>
        <translation>Сделайте очередь доступной (korvel-till queue status) и спросите ещё раз</translation>
    </message>
    <message id="explainNextReauthorise">
        <source>Исправьте имя и пароль в настройках и выполните korvel-till queue reauthorise</source>
        <translation>Исправьте имя и пароль в настройках и выполните korvel-till queue reauthorise</translation>
    </message>
    <message id="explainNextRefused">
        <source>Прочитайте ответ: korvel-till queue show %1. Когда причину устранят в системе лояльности: korvel-till queue retry %1</source>
        <translation>Прочитайте ответ: korvel-till queue show %1. Когда причину устранят в системе лояльности: korvel-till queue retry %1</translation>
    </message>
    <message id="explainNextRefusedOpen">
        <source>Устраните причину и закройте документ ещё раз, или отмените его</source>
        <translation>Устраните причину и закройте документ ещё раз, или отмените его</translation>
    </message>
    <message id="explainNoCard">
        <source>карта %1 не найдена</source>
        <translation>карта %1 не найдена</translation>
    </message>
    <message id="explainNoCheque">
        <source>чек %1 не найден</source>
        <translation>чек %1 не найден</translation>
    </message>
    <message id="explainNoError">
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message id="explainNothing">
        <source>нет ни чека, ни карты %1</source>
        <translation>нет ни чека, ни карты %1</translation>
    </message>
    <message id="explainOfCard">
        <source>Карта %1: чеки и возвраты этой кассы</source>
        <translation>Карта %1: чеки и возвраты этой кассы</translation>
    </message>
    <message id="explainOffline">
        <source>Чек закончен без связи с системой лояльности</source>
        <translation>Чек закончен без связи с системой лояльности</translation>
    </message>
    <message id="explainOpen">
        <source>ещё не проведены: документ открыт</source>
        <translation>ещё не проведены: документ открыт</translation>
    </message>
    <message id="explainParked">
        <source>Сообщение отложено до решения человека</source>
        <translation>Сообщение отложено до решения человека</translation>
    </message>
    <message id="explainRefused">
        <source>не приняты системой лояльности</source>
        <translation>не приняты системой лояльности</translation>
    </message>
    <message id="explainRegisterAgreed">
        <source>Система лояльности провела чек под номером операции %1</source>
        <translation>Система лояльности провела чек под номером операции %1</translation>
    </message>
    <message id="explainRegisterRefused">
        <source>Система лояльности отказалась провести чек</source>
        <translation>Система лояльности отказалась провести чек</translation>
    </message>
    <message id="explainRegisterUnanswered">
        <source>На запрос провести чек ответа нет: может быть, он проведён, а может быть, и нет</source>
        <translation>На запрос провести чек ответа нет: может быть, он проведён, а может быть, и нет</translation>
    </message>
    <message id="explainReturnAgreed">
        <source>Система лояльности провела возврат</source>
        <translation>Система лояльности провела возврат</translation>
    </message>
    <message id="explainReturnCode">
        <source>код %1, %2</source>
        <translation>код %1, %2</translation>
    </message>
    <message id="explainReturnOpened">
        <source>Открыт возврат %1</source>
        <translation>Открыт возврат %1</translation>
    </message>
    <message id="explainReturnRefused">
        <source>Система лояльности отказалась провести возврат</source>
        <translation>Система лояльности отказалась провести возврат</translation>
    </message>
    <message id="explainReturnUnanswered">
        <source>На запрос провести возврат ответа нет: может быть, он проведён, а может быть, и нет</source>
        <translation>На запрос провести возврат ответа нет: может быть, он проведён, а может быть, и нет</translation>
    </message>
    <message id="explainReturnedBy">
        <source>По чеку закрыт возврат %1</source>
        <translation>По чеку закрыт возврат %1</translation>
    </message>
    <message id="explainRollbackAgreed">
        <source>Система лояльности отменила проведённый чек: всё как до него</source>
        <translation>Система лояльности отменила проведённый чек: всё как до него</translation>
    </message>
    <message id="explainRollbackRefused">
        <source>Система лояльности отказалась отменить проведённый чек</source>
        <translation>Система лояльности отказалась отменить проведённый чек</translation>
    </message>
    <message id="explainRollbackUnanswered">
        <source>На запрос отменить проведённый чек ответа нет: может быть, он отменён, а может быть, и нет</source>
        <translation>На запрос отменить проведённый чек ответа нет: может быть, он отменён, а может быть, и нет</translation>
    </message>
    <message id="explainSaleOpened">
        <source>Открыт чек %1</source>
        <translation>Открыт чек %1</translation>
    </message>
    <message id="explainSameNumber">
        <source>Номер %1 был у нескольких документов; один из них покажет --id с началом его метки</source>
        <translation>Номер %1 был у нескольких документов; один из них покажет --id с началом его метки</translation>
    </message>
    <message id="explainSearched">
        <source>%1; просмотрены %2</source>
        <translation>%1; просмотрены %2</translation>
    </message>
    <message id="explainSending">
        <source>Сообщение как раз отправляется</source>
        <translation>Сообщение как раз отправляется</translation>
    </message>
    <message id="explainServiceError">
        <source>Ошибка системы лояльности: %1</source>
        <translation>Ошибка системы лояльности: %1</translation>
    </message>
    <message id="explainShownToCashier">
        <source>Кассир прочитал: «%1»</source>
        <translation>Кассир прочитал: «%1»</translation>
    </message>
    <message id="explainSpent">
        <source>списано %1</source>
        <translation>списано %1</translation>
    </message>
    <message id="explainSum">
        <source>сумма %1</source>
        <translation>сумма %1</translation>
    </message>
    <message id="explainTakenBack">
        <source>снято начисленных %1</source>
        <translation>снято начисленных %1</translation>
    </message>
    <message id="explainToSpend">
        <source>будет списано %1</source>
        <translation>будет списано %1</translation>
    </message>
    <message id="explainUnclear">
        <source>«%1» — и номер чека, и номер карты</source>
        <translation>«%1» — и номер чека, и номер карты</translation>
    </message>
    <message id="explainUnclearRemedy">
        <source>добавьте --cheque или --card</source>
        <translation>добавьте --cheque или --card</translation>
    </message>
    <message id="explainUnknown">
        <source>неизвестно</source>
        <translation>неизвестно</translation>
    </message>
    <message id="explainUnknownAgreed">
        <source>Система лояльности ответила согласием</source>
        <translation>Система лояльности ответила согласием</translation>
    </message>
    <message id="explainUnknownRefused">
        <source>Система лояльности ответила отказом</source>
        <translation>Система лояльности ответила отказом</translation>
    </message>
    <message id="explainUnknownUnanswered">
        <source>Система лояльности не ответила</source>
        <translation>Система лояльности не ответила</translation>
    </message>
    <message id="explainUnreadable">
        <source>%1: не читается (%2); запустите программу от имени пользователя кассы</source>
        <translation>%1: не читается (%2); запустите программу от имени пользователя кассы</translation>
    </message>
    <message id="explainWaiting">
        <source>ждут в очереди отправки</source>
        <translation>ждут в очереди отправки</translation>
    </message>
    <message id="explainWhere">
        <source>Баллы: %1</source>
        <translation>Баллы: %1</translation>
    </message>
    <message id="explainWhy">
        <source>Почему: %1</source>
        <translation>Почему: %1</translation>
    </message>
    <message id="explainWhyBegun">
        <source>Касса остановилась или не получила ответа, когда документ проводился; он ещё открыт</source>
        <translation>Касса остановилась или не получила ответа, когда документ проводился; он ещё открыт</translation>
    </message>
    <message id="explainWhyBooked">
        <source>Система лояльности провела документ сразу, при закрытии</source>
        <translation>Система лояльности провела документ сразу, при закрытии</translation>
    </message>
    <message id="explainWhyBookedOpen">
        <source>Система лояльности провела чек, но на кассе он ещё не закрыт</source>
        <translation>Система лояльности провела чек, но на кассе он ещё не закрыт</translation>
    </message>
    <message id="explainWhyBookedReturned">
        <source>Система лояльности провела чек сразу; позже по нему закрыты возвраты: %1</source>
        <translation>Система лояльности провела чек сразу; позже по нему закрыты возвраты: %1</translation>
    </message>
    <message id="explainWhyCancelled">
        <source>Документ отменён на кассе до проведения: обещанное при расчёте не списано и не начислено</source>
        <translation>Документ отменён на кассе до проведения: обещанное при расчёте не списано и не начислено</translation>
    </message>
    <message id="explainWhyCancelledUnknown">
        <source>Чек отменён на кассе, но на запрос провести его ответа не было или отмена его не подтверждена</source>
        <translation>Чек отменён на кассе, но на запрос провести его ответа не было или отмена его не подтверждена</translation>
    </message>
    <message id="explainWhyCardRefused">
        <source>Карту %1 система лояльности не приняла, и документ остался без карты</source>
        <translation>Карту %1 система лояльности не приняла, и документ остался без карты</translation>
    </message>
    <message id="explainWhyDelivered">
        <source>Документ закрыт без связи, ждал в очереди и доставлен: система лояльности провела его</source>
        <translation>Документ закрыт без связи, ждал в очереди и доставлен: система лояльности провела его</translation>
    </message>
    <message id="explainWhyForeign">
        <source>На запрос провести документ ответила не система лояльности, и в очередь он не попал</source>
        <translation>На запрос провести документ ответила не система лояльности, и в очередь он не попал</translation>
    </message>
    <message id="explainWhyMoved">
        <source>Сообщение перенесено в файл %1, его отправляет машина, которая этот файл приняла</source>
        <translation>Сообщение перенесено в файл %1, его отправляет машина, которая этот файл приняла</translation>
    </message>
    <message id="explainWhyNoCard">
        <source>Карта покупателя не была предъявлена</source>
        <translation>Карта покупателя не была предъявлена</translation>
    </message>
    <message id="explainWhyNoDocument">
        <source>Файла документа нет, а по журналу он не проведён и не отменён</source>
        <translation>Файла документа нет, а по журналу он не проведён и не отменён</translation>
    </message>
    <message id="explainWhyNotQueued">
        <source>Документ закрыт, но номера операции у него нет и в очереди его нет. Доставленные сообщения хранятся Queue:keepDays дней, так что старый документ, вероятно, доставлен</source>
        <translation>Документ закрыт, но номера операции у него нет и в очереди его нет. Доставленные сообщения хранятся Queue:keepDays дней, так что старый документ, вероятно, доставлен</translation>
    </message>
    <message id="explainWhyOpen">
        <source>Документ ещё открыт: проводится он при закрытии</source>
        <translation>Документ ещё открыт: проводится он при закрытии</translation>
    </message>
    <message id="explainWhyParked">
        <source>Сообщение отложено и не отправляется, пока человек не решит; последняя ошибка: %1</source>
        <translation>Сообщение отложено и не отправляется, пока человек не решит; последняя ошибка: %1</translation>
    </message>
    <message id="explainWhyQueueUnseen">
        <source>Документ закрыт без связи, а очередь отправки посмотреть нельзя: %1</source>
        <translation>Документ закрыт без связи, а очередь отправки посмотреть нельзя: %1</translation>
    </message>
    <message id="explainWhyRefused">
        <source>Документ закрыт без связи, а система лояльности потом отказалась его провести (%1): повтор ничего не изменит</source>
        <translation>Документ закрыт без связи, а система лояльности потом отказалась его провести (%1): повтор ничего не изменит</translation>
    </message>
    <message id="explainWhyRefusedOpen">
        <source>Система лояльности отказала, ничего не проведено, документ ещё открыт: %1</source>
        <translation>Система лояльности отказала, ничего не проведено, документ ещё открыт: %1</translation>
    </message>
    <message id="explainWhyReturnNotQueued">
        <source>Возврат закрыт, и в очереди его нет: система лояльности провела его сразу</source>
        <translation>Возврат закрыт, и в очереди его нет: система лояльности провела его сразу</translation>
    </message>
    <message id="explainWhyRolledBack">
        <source>Чек был проведён, затем отменён на кассе, и система лояльности отменила его у себя: списанное возвращено, начисленное снято</source>
        <translation>Чек был проведён, затем отменён на кассе, и система лояльности отменила его у себя: списанное возвращено, начисленное снято</translation>
    </message>
    <message id="explainWhyTechnicalCard">
        <source>Карта покупателя не была предъявлена: чек продан с технической картой, которая не копит баллов</source>
        <translation>Карта покупателя не была предъявлена: чек продан с технической картой, которая не копит баллов</translation>
    </message>
    <message id="explainWhyWaiting">
        <source>Документ закрыт без связи с системой лояльности и ждёт в очереди отправки</source>
        <translation>Документ закрыт без связи с системой лояльности и ждёт в очереди отправки</translation>
    </message>
    <message id="explainWhyWaitingError">
        <source>%1; попыток отправить: %2, последняя ошибка: %3</source>
        <translation>%1; попыток отправить: %2, последняя ошибка: %3</translation>
    </message>
    <message id="explainWhyWaitingUnanswered">
        <source>На запрос провести документ ответа не было, и он ждёт в очереди отправки. Если система лояльности его уже провела, она узнает повтор и второй раз не посчитает</source>
        <translation>На запрос провести документ ответа не было, и он ждёт в очереди отправки. Если система лояльности его уже провела, она узнает повтор и второй раз не посчитает</translation>
    </message>
    <message id="explainWithReason">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="explainWithdrawn">
        <source>отменены вместе с документом</source>
        <translation>отменены вместе с документом</translation>
    </message>
    <message id="fileFailed">
        <source>%1: %2: %3; проверьте, что папка есть и доступна для записи и что на диске есть место</source>
        <translation>%1: %2: %3; проверьте, что папка есть и доступна для записи и что на диске есть место</translation>
    </message>
    <message id="fileInUse">
        <source>%1: занят другой программой</source>
        <translation>%1: занят другой программой</translation>
    </message>
    <message id="fileNoRoom">
        <source>не хватает места</source>
        <translation>не хватает места</translation>
    </message>
    <message id="fileNotClosed">
        <source>не закрывается</source>
        <translation>не закрывается</translation>
    </message>
    <message id="fileNotCut">
        <source>не усекается</source>
        <translation>не усекается</translation>
    </message>
    <message id="fileNotLocked">
        <source>не блокируется</source>
        <translation>не блокируется</translation>
    </message>
    <message id="fileNotLookedAt">
        <source>недоступен</source>
        <translation>недоступен</translation>
    </message>
    <message id="fileNotOpened">
        <source>не открывается</source>
        <translation>не открывается</translation>
    </message>
    <message id="fileNotPrivate">
        <source>нельзя закрыть от других пользователей</source>
        <translation>нельзя закрыть от других пользователей</translation>
    </message>
    <message id="fileNotRemoved">
        <source>%1: не удаляется: %2; проверьте, доступна ли папка для записи</source>
        <translation>%1: не удаляется: %2; проверьте, доступна ли папка для записи</translation>
    </message>
    <message id="fileNotReplaced">
        <source>%1: не заменяется: %2; проверьте, доступна ли папка для записи</source>
        <translation>%1: не заменяется: %2; проверьте, доступна ли папка для записи</translation>
    </message>
    <message id="fileNotSynced">
        <source>не сбрасывается на диск</source>
        <translation>не сбрасывается на диск</translation>
    </message>
    <message id="fileNotWritten">
        <source>не записывается</source>
        <translation>не записывается</translation>
    </message>
    <message id="fileUnreadable">
        <source>%1: не читается: %2; проверьте, что он принадлежит пользователю кассы</source>
        <translation>%1: не читается: %2; проверьте, что он принадлежит пользователю кассы</translation>
    </message>
    <message id="folderNotMade">
        <source>%1: папка не создаётся: %2; создайте её или выберите другую</source>
        <translation>%1: папка не создаётся: %2; создайте её или выберите другую</translation>
    </message>
    <message id="helpAdd">
        <source>добавляет позицию</source>
        <translation>добавляет позицию</translation>
    </message>
    <message id="helpAnswer">
        <source>ответ на следующий вопрос</source>
        <translation>ответ на следующий вопрос</translation>
    </message>
    <message id="helpCancel">
        <source>отменяет открытый документ</source>
        <translation>отменяет открытый документ</translation>
    </message>
    <message id="helpCard">
        <source>предъявляет карту</source>
        <translation>предъявляет карту</translation>
    </message>
    <message id="helpClock">
        <source>останавливает часы или пускает их дальше</source>
        <translation>останавливает часы или пускает их дальше</translation>
    </message>
    <message id="helpClose">
        <source>регистрирует, печатает и закрывает документ</source>
        <translation>регистрирует, печатает и закрывает документ</translation>
    </message>
    <message id="helpCloseShift">
        <source>итоги смены и что осталось незавершённым</source>
        <translation>итоги смены и что осталось незавершённым</translation>
    </message>
    <message id="helpCoupon">
        <source>добавляет купон</source>
        <translation>добавляет купон</translation>
    </message>
    <message id="helpDeliver">
        <source>отправляет очередь сейчас</source>
        <translation>отправляет очередь сейчас</translation>
    </message>
    <message id="helpExpect">
        <source>проверяет, что дала последняя команда; OP: == != &lt; &gt; contains exists absent</source>
        <translation>проверяет, что дала последняя команда; OP: == != &lt; &gt; contains exists absent</translation>
    </message>
    <message id="helpFault">
        <source>заставляет korvel-service сбоить</source>
        <translation>заставляет korvel-service сбоить</translation>
    </message>
    <message id="helpHelp">
        <source>команды</source>
        <translation>команды</translation>
    </message>
    <message id="helpInput">
        <source>сканирует карту, купон или товар</source>
        <translation>сканирует карту, купон или товар</translation>
    </message>
    <message id="helpPay">
        <source>платит; без AMOUNT — остаток</source>
        <translation>платит; без AMOUNT — остаток</translation>
    </message>
    <message id="helpPoints">
        <source>платит баллами; без AMOUNT — сколько можно</source>
        <translation>платит баллами; без AMOUNT — сколько можно</translation>
    </message>
    <message id="helpQuantity">
        <source>меняет количество в позиции</source>
        <translation>меняет количество в позиции</translation>
    </message>
    <message id="helpReturn">
        <source>открывает возврат по закрытому чеку NUMBER или возврат без чека</source>
        <translation>открывает возврат по закрытому чеку NUMBER или возврат без чека</translation>
    </message>
    <message id="helpSale">
        <source>открывает продажу; её же открывает первая карта, input, add или coupon</source>
        <translation>открывает продажу; её же открывает первая карта, input, add или coupon</translation>
    </message>
    <message id="helpShow">
        <source>показывает открытый документ и что ждёт отправки</source>
        <translation>показывает открытый документ и что ждёт отправки</translation>
    </message>
    <message id="helpStorno">
        <source>снимает позицию</source>
        <translation>снимает позицию</translation>
    </message>
    <message id="helpTotal">
        <source>рассчитывает чек в системе лояльности</source>
        <translation>рассчитывает чек в системе лояльности</translation>
    </message>
    <message id="inputTextFormCancelBtn">
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message id="inputTextFormOkBtn">
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message id="inputTextFormScanError">
        <source>Ошибка разбора введенных данных, повторите сканирование</source>
        <translation>Ошибка разбора введенных данных, повторите сканирование</translation>
    </message>
    <message id="jsonArrayOrObject">
        <source>массив или объект</source>
        <translation>массив или объект</translation>
    </message>
    <message id="jsonBoolean">
        <source>true или false</source>
        <translation>true или false</translation>
    </message>
    <message id="jsonCardPlace">
        <source>место записи карты в этом документе</source>
        <translation>место записи карты в этом документе</translation>
    </message>
    <message id="jsonDate">
        <source>дата или null</source>
        <translation>дата или null</translation>
    </message>
    <message id="jsonDateTime">
        <source>дата и время или null</source>
        <translation>дата и время или null</translation>
    </message>
    <message id="jsonDocumentState">
        <source>open, closed или cancelled</source>
        <translation>open, closed или cancelled</translation>
    </message>
    <message id="jsonDocumentType">
        <source>код вида документа</source>
        <translation>код вида документа</translation>
    </message>
    <message id="jsonExpected">
        <source>«%1»: ожидается %2</source>
        <translation>«%1»: ожидается %2</translation>
    </message>
    <message id="jsonFormat">
        <source>%1: только это читает данная версия</source>
        <translation>%1: только это читает данная версия</translation>
    </message>
    <message id="jsonInteger">
        <source>целое число в 32 разряда</source>
        <translation>целое число в 32 разряда</translation>
    </message>
    <message id="jsonIntegerText">
        <source>целое число в виде текста</source>
        <translation>целое число в виде текста</translation>
    </message>
    <message id="jsonKnownKind">
        <source>значение известного вида</source>
        <translation>значение известного вида</translation>
    </message>
    <message id="jsonNextPosition">
        <source>номер следующей позиции от 1</source>
        <translation>номер следующей позиции от 1</translation>
    </message>
    <message id="jsonNoSuchMember">
        <source>такого члена нет; известны %1</source>
        <translation>такого члена нет; известны %1</translation>
    </message>
    <message id="jsonNumber">
        <source>число</source>
        <translation>число</translation>
    </message>
    <message id="jsonNumberFromOne">
        <source>число от 1</source>
        <translation>число от 1</translation>
    </message>
    <message id="jsonObject">
        <source>объект</source>
        <translation>объект</translation>
    </message>
    <message id="jsonOwnCodes">
        <source>собственный код и собственные штрихкоды, «%1» уже занят</source>
        <translation>собственный код и собственные штрихкоды, «%1» уже занят</translation>
    </message>
    <message id="jsonPrice">
        <source>цена, число от 0</source>
        <translation>цена, число от 0</translation>
    </message>
    <message id="jsonText">
        <source>текст</source>
        <translation>текст</translation>
    </message>
    <message id="jsonTooDeep">
        <source>вложено глубже %1 уровней</source>
        <translation>вложено глубже %1 уровней</translation>
    </message>
    <message id="jsonValue">
        <source>значение</source>
        <translation>значение</translation>
    </message>
    <message id="korvelCheckRegistrationError">
        <source>Доступных баллов недостаточно для оплаты.
Отмените оплату, вернитесь в формирование и повторите попытку списания бонусов</source>
        <translation>Доступных баллов недостаточно для оплаты.
Отмените оплату, вернитесь в формирование и повторите попытку списания бонусов</translation>
    </message>
    <message id="korvelForbiddenCardStatus%1">
        <source>Запрещенный статус карты '%1'</source>
        <translation>Запрещенный статус карты '%1'</translation>
    </message>
    <message id="korvelForbiddenCardStatus3">
        <source>Карта заблокирована</source>
        <translation>Карта заблокирована</translation>
    </message>
    <message id="korvelForbiddenCardStatus5">
        <source>Завершена</source>
        <translation>Завершена</translation>
    </message>
    <message id="korvelForbiddenCardStatus6">
        <source>Карта удалена</source>
        <translation>Карта удалена</translation>
    </message>
    <message id="korvelForbiddenCardStatus9">
        <source>Незарегистрированная карта</source>
        <translation>Незарегистрированная карта</translation>
    </message>
    <message id="korvelIncorrectVerificationCode">
        <source>Неверный код подтверждения</source>
        <translation>Неверный код подтверждения</translation>
    </message>
    <message id="korvelInsufficientBonusBalance">
        <source>Доступных баллов недостаточно для оплаты</source>
        <translation>Доступных баллов недостаточно для оплаты</translation>
    </message>
    <message id="korvelInterchangeStickers">
        <source>Использовать фишки?</source>
        <translation>Использовать фишки?</translation>
    </message>
    <message id="korvelNoConnection">
        <source>Нет связи с сервером. Возможные операции с баллами будут выполнены позднее</source>
        <translation>Нет связи с сервером. Возможные операции с баллами будут выполнены позднее</translation>
    </message>
    <message id="korvelOnlineForbidChangeQuantity">
        <source>Изменение количества для позиции с уценкой запрещено</source>
        <translation>Изменение количества для позиции с уценкой запрещено</translation>
    </message>
    <message id="korvelOnlineInternalError">
        <source>Нет связи с лояльностью</source>
        <translation>Нет связи с лояльностью</translation>
    </message>
    <message id="korvelOnlineInternalErrorBackCoupon">
        <source>Нет связи с лояльностью. Верните покупателю купоны: %1</source>
        <translation>Нет связи с лояльностью. Верните покупателю купоны: %1</translation>
    </message>
    <message id="korvelReturnCoupons">
        <source>Купоны неприменимы. Верните покупателю купоны:
%1</source>
        <translation>Купоны неприменимы. Верните покупателю купоны:
%1</translation>
    </message>
    <message id="korvelVerificationCodeCancelInput">
        <source>Ввод кода подтверждения отменен</source>
        <translation>Ввод кода подтверждения отменен</translation>
    </message>
    <message id="korvelVerificationCodeInputMessage">
        <source>Введите код подтверждения</source>
        <translation>Введите код подтверждения</translation>
    </message>
    <message id="korvelVerificationCodeInputTitle">
        <source>Подтверждение списания</source>
        <translation>Подтверждение списания</translation>
    </message>
    <message id="logPropertiesUnreadable">
        <source>%1: настройки журнала не читаются; проверьте путь и права доступа</source>
        <translation>%1: настройки журнала не читаются; проверьте путь и права доступа</translation>
    </message>
    <message id="logPropertiesUnusable">
        <source>%1: настройки журнала не годятся; исправьте их: %2</source>
        <translation>%1: настройки журнала не годятся; исправьте их: %2</translation>
    </message>
    <message id="logUnwritable">
        <source>%1: журнал не записывается; проверьте, что в его папку можно писать</source>
        <translation>%1: журнал не записывается; проверьте, что в его папку можно писать</translation>
    </message>
    <message id="pluginBuild">
        <source>соберите его с этим хостом</source>
        <translation>соберите его с этим хостом</translation>
    </message>
    <message id="pluginBuildAndLook">
        <source>посмотрите журнал программы и соберите модуль с этим хостом</source>
        <translation>посмотрите журнал программы и соберите модуль с этим хостом</translation>
    </message>
    <message id="pluginForeign">
        <source>это не модуль для этой версии Qt (%1)</source>
        <translation>это не модуль для этой версии Qt (%1)</translation>
    </message>
    <message id="pluginInterface">
        <source>идентификатор интерфейса «%1», а нужен «%2»</source>
        <translation>идентификатор интерфейса «%1», а нужен «%2»</translation>
    </message>
    <message id="pluginMissing">
        <source>нет такого файла</source>
        <translation>нет такого файла</translation>
    </message>
    <message id="pluginNameIt">
        <source>укажите модуль лояльности через --plugin</source>
        <translation>укажите модуль лояльности через --plugin</translation>
    </message>
    <message id="pluginNotInitialised">
        <source>не удалось инициализировать модуль</source>
        <translation>не удалось инициализировать модуль</translation>
    </message>
    <message id="pluginNotInitialisedBecause">
        <source>не удалось инициализировать модуль: %1</source>
        <translation>не удалось инициализировать модуль: %1</translation>
    </message>
    <message id="pluginNotLoaded">
        <source>модуль не загружается (%1)</source>
        <translation>модуль не загружается (%1)</translation>
    </message>
    <message id="pluginObject">
        <source>его объект не подходит этому хосту</source>
        <translation>его объект не подходит этому хосту</translation>
    </message>
    <message id="pluginWithoutSystem">
        <source>модуль не регистрирует систему лояльности</source>
        <translation>модуль не регистрирует систему лояльности</translation>
    </message>
    <message id="printTemplateMissing">
        <source>Не найден шаблон печати «%1» в папках: %2. Проверьте настройку TextPrinter:templates</source>
        <translation>Не найден шаблон печати «%1» в папках: %2. Проверьте настройку TextPrinter:templates</translation>
    </message>
    <message id="printTemplateWrong">
        <source>Ошибка в шаблоне печати «%1»: %2</source>
        <translation>Ошибка в шаблоне печати «%1»: %2</translation>
    </message>
    <message id="processLoyaltyMessage">
        <source>Обращение к системе лояльности</source>
        <translation>Обращение к системе лояльности</translation>
    </message>
    <message id="queueAddressDatabase">
        <source>не указано имя базы данных</source>
        <translation>не указано имя базы данных</translation>
    </message>
    <message id="queueAddressHost">
        <source>не указан сервер</source>
        <translation>не указан сервер</translation>
    </message>
    <message id="queueAddressInvalid">
        <source>адрес неверен; знаки «%», «/», «#», «?» и «@» внутри части адреса пишутся как %1</source>
        <translation>адрес неверен; знаки «%», «/», «#», «?» и «@» внутри части адреса пишутся как %1</translation>
    </message>
    <message id="queueAddressParameter">
        <source>неизвестный параметр «%1»</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message id="queueAddressScheme">
        <source>адрес начинается с postgresql://</source>
        <translation>адрес начинается с postgresql://</translation>
    </message>
    <message id="queueAddressSemicolon">
        <source>в значении «%1» есть точка с запятой</source>
        <translation>в значении «%1» есть точка с запятой</translation>
    </message>
    <message id="queueAddressUser">
        <source>не указан пользователь</source>
        <translation>не указан пользователь</translation>
    </message>
    <message id="queueAddressWrong">
        <source>Queue:database: %1; укажите postgresql://user:password@host:port/name или путь к файлу</source>
        <translation>Queue:database: %1; укажите postgresql://user:password@host:port/name или путь к файлу</translation>
    </message>
    <message id="queueAdviceBusy">
        <source>очередь уже отправляет другая программа; итог потом покажет korvel-till queue status</source>
        <translation>очередь уже отправляет другая программа; итог потом покажет korvel-till queue status</translation>
    </message>
    <message id="queueAdviceEnded">
        <source>отправку попросили закончить, остальное не отправлялось; запустите её снова</source>
        <translation>отправку попросили закончить, остальное не отправлялось; запустите её снова</translation>
    </message>
    <message id="queueAdvicePerson">
        <source>отклонёнными и отложенными сообщениями должен заняться человек; смотрите korvel-till queue list --state-of refused parked</source>
        <translation>отклонёнными и отложенными сообщениями должен заняться человек; смотрите korvel-till queue list --state-of refused parked</translation>
    </message>
    <message id="queueAdviceSpilled" numerus="yes">
        <source>%n сообщений не помещаются в файл очереди и до тех пор не отправляются; проверьте, есть ли место на диске и можно ли писать в файл</source>
        <translation>
            <numerusform>%n сообщение не помещается в файл очереди и до тех пор не отправляется; проверьте, есть ли место на диске и можно ли писать в файл</numerusform>
            <numerusform>%n сообщения не помещаются в файл очереди и до тех пор не отправляются; проверьте, есть ли место на диске и можно ли писать в файл</numerusform>
            <numerusform>%n сообщений не помещаются в файл очереди и до тех пор не отправляются; проверьте, есть ли место на диске и можно ли писать в файл</numerusform>
        </translation>
    </message>
    <message id="queueAdviceStopped">
        <source>нет связи с системой лояльности, остальное не отправлялось; ошибку покажет korvel-till queue status, проверьте сеть</source>
        <translation>нет связи с системой лояльности, остальное не отправлялось; ошибку покажет korvel-till queue status, проверьте сеть</translation>
    </message>
    <message id="queueAdviceUnauthorised">
        <source>система лояльности не принимает имя и пароль сообщений, остальное не отправлялось; исправьте KorvelLoyaltyOnline:user и password, затем выполните korvel-till queue reauthorise</source>
        <translation>система лояльности не принимает имя и пароль сообщений, остальное не отправлялось; исправьте KorvelLoyaltyOnline:user и password, затем выполните korvel-till queue reauthorise</translation>
    </message>
    <message id="queueAmbiguousId">
        <source>идентификаторы нескольких сообщений начинаются с «%1»</source>
        <translation>идентификаторы нескольких сообщений начинаются с «%1»</translation>
    </message>
    <message id="queueAmbiguousIdRemedy">
        <source>укажите больше знаков</source>
        <translation>укажите больше знаков</translation>
    </message>
    <message id="queueBeingOpened">
        <source>%1: другая программа ещё открывает очередь</source>
        <translation>%1: другая программа ещё открывает очередь</translation>
    </message>
    <message id="queueCannotMoveYet">
        <source>%1: сообщения ещё отправляет другая программа, перенести их в общую очередь пока нельзя</source>
        <translation>%1: сообщения ещё отправляет другая программа, перенести их в общую очередь пока нельзя</translation>
    </message>
    <message id="queueChanged">
        <source>изменено: %1</source>
        <translation>изменено: %1</translation>
    </message>
    <message id="queueColumnCode">
        <source>КОД</source>
        <translation>КОД</translation>
    </message>
    <message id="queueColumnEnqueued">
        <source>ПОСТАВЛЕНО</source>
        <translation>ПОСТАВЛЕНО</translation>
    </message>
    <message id="queueColumnLastError">
        <source>ПОСЛЕДНЯЯ ОШИБКА</source>
        <translation>ПОСЛЕДНЯЯ ОШИБКА</translation>
    </message>
    <message id="queueColumnNext">
        <source>СЛЕДУЮЩ.</source>
        <translation>СЛЕДУЮЩ.</translation>
    </message>
    <message id="queueColumnState">
        <source>СОСТ.</source>
        <translation>СОСТ.</translation>
    </message>
    <message id="queueColumnTries">
        <source>ПОПЫТ</source>
        <translation>ПОПЫТ</translation>
    </message>
    <message id="queueDamageEmpty">
        <source>она пуста</source>
        <translation>она пуста</translation>
    </message>
    <message id="queueDamageIndex">
        <source>%1: сообщение %2 есть только в индексе</source>
        <translation>%1: сообщение %2 есть только в индексе</translation>
    </message>
    <message id="queueDamageLength">
        <source>%1 из %2 байт</source>
        <translation>%1 из %2 байт</translation>
    </message>
    <message id="queueDamageOnlyLog">
        <source>остался только её журнал</source>
        <translation>остался только её журнал</translation>
    </message>
    <message id="queueDelivery">
        <source>доставлено %1, отклонено %2, не удалось %3, отложено %4; ждут %5</source>
        <translation>доставлено %1, отклонено %2, не удалось %3, отложено %4; ждут %5</translation>
    </message>
    <message id="queueDriverMissing">
        <source>не хватает драйвера Qt для PostgreSQL (libqt6sql6-psql)</source>
        <translation>не хватает драйвера Qt для PostgreSQL (libqt6sql6-psql)</translation>
    </message>
    <message id="queueExportLeft" numerus="yes">
        <source>%n сообщений сейчас отправляются или только что поступили и остаются здесь; выгрузите их позже в другой файл</source>
        <translation>
            <numerusform>%n сообщение сейчас отправляется или только что поступило и остаётся здесь; выгрузите его позже в другой файл</numerusform>
            <numerusform>%n сообщения сейчас отправляются или только что поступили и остаются здесь; выгрузите их позже в другой файл</numerusform>
            <numerusform>%n сообщений сейчас отправляются или только что поступили и остаются здесь; выгрузите их позже в другой файл</numerusform>
        </translation>
    </message>
    <message id="queueExportThere">
        <source>%1: такой файл уже есть</source>
        <translation>%1: такой файл уже есть</translation>
    </message>
    <message id="queueExportThereRemedy">
        <source>выберите другое имя</source>
        <translation>выберите другое имя</translation>
    </message>
    <message id="queueExported">
        <source>выгружено: %1</source>
        <translation>выгружено: %1</translation>
    </message>
    <message id="queueFileCut">
        <source>не хватает конца</source>
        <translation>не хватает конца</translation>
    </message>
    <message id="queueFileForeign">
        <source>это не файл выгруженных сообщений этой версии</source>
        <translation>это не файл выгруженных сообщений этой версии</translation>
    </message>
    <message id="queueFileLineDamaged">
        <source>строка %1 повреждена</source>
        <translation>строка %1 повреждена</translation>
    </message>
    <message id="queueFileNotTaken">
        <source>%1: %2; из него ничего не взято</source>
        <translation>%1: %2; из него ничего не взято</translation>
    </message>
    <message id="queueFileSystem">
        <source>%1: файловая система очереди не хранит записанное надёжно; разместите файл на локальном диске через «Queue:database»</source>
        <translation>%1: файловая система очереди не хранит записанное надёжно; разместите файл на локальном диске через «Queue:database»</translation>
    </message>
    <message id="queueFileThere">
        <source>%1: такой файл уже есть; выберите другое имя</source>
        <translation>%1: такой файл уже есть; выберите другое имя</translation>
    </message>
    <message id="queueFileUnreadable">
        <source>не читается: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message id="queueFolderNotWatched">
        <source>%1: не удаётся следить за папкой (%2); увеличьте fs.inotify.max_user_instances и max_user_watches</source>
        <translation>%1: не удаётся следить за папкой (%2); увеличьте fs.inotify.max_user_instances и max_user_watches</translation>
    </message>
    <message id="queueForeignTable">
        <source>%1: в базе данных есть таблица «messages» другой программы; укажите в «Queue:database» отдельную базу данных очереди</source>
        <translation>%1: в базе данных есть таблица «messages» другой программы; укажите в «Queue:database» отдельную базу данных очереди</translation>
    </message>
    <message id="queueImportMissing">
        <source>%1: нет такого файла</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message id="queueImportMissingRemedy">
        <source>укажите файл, который записала команда korvel-till queue export</source>
        <translation>укажите файл, который записала команда korvel-till queue export</translation>
    </message>
    <message id="queueImported">
        <source>загружено: %1</source>
        <translation>загружено: %1</translation>
    </message>
    <message id="queueLevelAlarm">
        <source>тревога</source>
        <translation>тревога</translation>
    </message>
    <message id="queueLevelGood">
        <source>порядок</source>
        <translation>порядок</translation>
    </message>
    <message id="queueLevelWarning">
        <source>внимание</source>
        <translation>внимание</translation>
    </message>
    <message id="queueLineHere">
        <source>здесь</source>
        <translation>здесь</translation>
    </message>
    <message id="queueLineLastError">
        <source>последняя ошибка</source>
        <translation>последняя ошибка</translation>
    </message>
    <message id="queueLineLastSuccess">
        <source>последняя удача</source>
        <translation>последняя удача</translation>
    </message>
    <message id="queueLineMoved">
        <source>перенесено</source>
        <translation>перенесено</translation>
    </message>
    <message id="queueLineOldest">
        <source>самое старое</source>
        <translation>самое старое</translation>
    </message>
    <message id="queueLineSpilled">
        <source>вне файла</source>
        <translation>вне файла</translation>
    </message>
    <message id="queueLineUnreached">
        <source>нет связи</source>
        <translation>нет связи</translation>
    </message>
    <message id="queueMessageAnswer">
        <source>ответ</source>
        <translation>ответ</translation>
    </message>
    <message id="queueMessageAttempts">
        <source>попыток</source>
        <translation>попыток</translation>
    </message>
    <message id="queueMessageBody">
        <source>тело</source>
        <translation>тело</translation>
    </message>
    <message id="queueMessageCode">
        <source>код</source>
        <translation>код</translation>
    </message>
    <message id="queueMessageDeliverer">
        <source>кто отправляет</source>
        <translation>кто отправляет</translation>
    </message>
    <message id="queueMessageDeliverersLost">
        <source>отправка прерывалась, раз</source>
        <translation>отправка прерывалась, раз</translation>
    </message>
    <message id="queueMessageDocument">
        <source>документ</source>
        <translation>документ</translation>
    </message>
    <message id="queueMessageEnqueued">
        <source>поставлено в очередь</source>
        <translation>поставлено в очередь</translation>
    </message>
    <message id="queueMessageHeader">
        <source>заголовок %1</source>
        <translation>заголовок %1</translation>
    </message>
    <message id="queueMessageId">
        <source>идентификатор</source>
        <translation>идентификатор</translation>
    </message>
    <message id="queueMessageInOtherHands">
        <source>%1: сообщение ещё отправляет другая программа</source>
        <translation>%1: сообщение ещё отправляет другая программа</translation>
    </message>
    <message id="queueMessageLastAttempt">
        <source>последняя попытка</source>
        <translation>последняя попытка</translation>
    </message>
    <message id="queueMessageLastError">
        <source>последняя ошибка</source>
        <translation>последняя ошибка</translation>
    </message>
    <message id="queueMessageMovedTo">
        <source>перенесено в</source>
        <translation>перенесено в</translation>
    </message>
    <message id="queueMessageNextAttempt">
        <source>следующая попытка</source>
        <translation>следующая попытка</translation>
    </message>
    <message id="queueMessageNotKept">
        <source>Не удалось сохранить чек в очередь отправки: %1. Запишите номер чека и сообщите администратору</source>
        <translation>Не удалось сохранить чек в очередь отправки: %1. Запишите номер чека и сообщите администратору</translation>
    </message>
    <message id="queueMessageOtherAnswers">
        <source>другие ответы с</source>
        <translation>другие ответы с</translation>
    </message>
    <message id="queueMessageQueue">
        <source>очередь</source>
        <translation>очередь</translation>
    </message>
    <message id="queueMessageRemark">
        <source>пометка</source>
        <translation>пометка</translation>
    </message>
    <message id="queueMessageSettled">
        <source>завершено</source>
        <translation>завершено</translation>
    </message>
    <message id="queueMessageState">
        <source>состояние</source>
        <translation>состояние</translation>
    </message>
    <message id="queueMessageTill">
        <source>касса</source>
        <translation>касса</translation>
    </message>
    <message id="queueMessageUrl">
        <source>адрес</source>
        <translation>адрес</translation>
    </message>
    <message id="queueMoved">
        <source>%1 из отложенных</source>
        <translation>%1 из отложенных</translation>
    </message>
    <message id="queueNamedRemedy">
        <source>укажите идентификаторы, или --state-of, или --all</source>
        <translation>укажите идентификаторы, или --state-of, или --all</translation>
    </message>
    <message id="queueNamedTwoWays">
        <source>сообщения указаны более чем одним способом</source>
        <translation>сообщения указаны более чем одним способом</translation>
    </message>
    <message id="queueNeedsPerson">
        <source>отклонённые и отложенные сообщения, которыми должен заняться человек: %1; смотрите korvel-till queue list --state-of refused parked</source>
        <translation>отклонённые и отложенные сообщения, которыми должен заняться человек: %1; смотрите korvel-till queue list --state-of refused parked</translation>
    </message>
    <message id="queueNewer">
        <source>%1: очередь создана более новой версией (%2, эта знает %3); установите ту версию</source>
        <translation>%1: очередь создана более новой версией (%2, эта знает %3); установите ту версию</translation>
    </message>
    <message id="queueNoSuchId">
        <source>нет сообщения, идентификатор которого начинается с «%1»</source>
        <translation>нет сообщения, идентификатор которого начинается с «%1»</translation>
    </message>
    <message id="queueNoSuchIdRemedy">
        <source>смотрите korvel-till queue list --all</source>
        <translation>смотрите korvel-till queue list --all</translation>
    </message>
    <message id="queueNoSuchState">
        <source>нет состояния «%1»</source>
        <translation>нет состояния «%1»</translation>
    </message>
    <message id="queueNoSuchStateRemedy">
        <source>используйте pending, sending, delivered, refused или parked</source>
        <translation>используйте pending, sending, delivered, refused или parked</translation>
    </message>
    <message id="queueNoUser">
        <source>в настройках нет KorvelLoyaltyOnline:user</source>
        <translation>в настройках нет KorvelLoyaltyOnline:user</translation>
    </message>
    <message id="queueNoUserRemedy">
        <source>задайте его или укажите настройки кассы через --config</source>
        <translation>задайте его или укажите настройки кассы через --config</translation>
    </message>
    <message id="queueNone">
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message id="queueNoneNamed">
        <source>не указано ни одного сообщения</source>
        <translation>не указано ни одного сообщения</translation>
    </message>
    <message id="queueNotOpened">
        <source>%1: очередь не открывается, см. «Queue:database»</source>
        <translation>%1: очередь не открывается, см. «Queue:database»</translation>
    </message>
    <message id="queueNotUsed">
        <source>%1: очередь недоступна</source>
        <translation>%1: очередь недоступна</translation>
    </message>
    <message id="queueNothingNeeded">
        <source>ничего делать не нужно</source>
        <translation>ничего делать не нужно</translation>
    </message>
    <message id="queueOlder">
        <source>%1: в базе данных таблицы более старой версии (%2, этой нужна %3); укажите другую базу данных в «Queue:database»</source>
        <translation>%1: в базе данных таблицы более старой версии (%2, этой нужна %3); укажите другую базу данных в «Queue:database»</translation>
    </message>
    <message id="queueOldest">
        <source>%1 (%2 мин назад)</source>
        <translation>%1 (%2 мин назад)</translation>
    </message>
    <message id="queueProgress">
        <source>[%1] %2/%3, не доставлено %4</source>
        <translation>[%1] %2/%3, не доставлено %4</translation>
    </message>
    <message id="queueReasonMoved">
        <source>перенесено в %1</source>
        <translation>перенесено в %1</translation>
    </message>
    <message id="queueSalvaged">
        <source>Из отложенной очереди %1 восстановлено сообщений: %2, не читаются: %3</source>
        <translation>Из отложенной очереди %1 восстановлено сообщений: %2, не читаются: %3</translation>
    </message>
    <message id="queueServerFailed">
        <source>%1: %2; проверьте сервер и сеть</source>
        <translation>%1: %2; проверьте сервер и сеть</translation>
    </message>
    <message id="queueServerLate">
        <source>сервер не ответил вовремя</source>
        <translation>сервер не ответил вовремя</translation>
    </message>
    <message id="queueServerSetting">
        <source>%1: на сервере очереди %2 = %3, а нужно %4; задайте это там</source>
        <translation>%1: на сервере очереди %2 = %3, а нужно %4; задайте это там</translation>
    </message>
    <message id="queueServerUnreached">
        <source>%1: нет связи с сервером очереди: %2; проверьте сервер, сеть и «Queue:database»</source>
        <translation>%1: нет связи с сервером очереди: %2; проверьте сервер, сеть и «Queue:database»</translation>
    </message>
    <message id="queueSetAside">
        <source>Очередь отправки повреждена (%1) и отложена в файл %2. Сообщите администратору</source>
        <translation>Очередь отправки повреждена (%1) и отложена в файл %2. Сообщите администратору</translation>
    </message>
    <message id="queueSpilled">
        <source>%1 из ожидающих: файл очереди не может их принять, и до тех пор они не отправляются; причина в журнале программы</source>
        <translation>%1 из ожидающих: файл очереди не может их принять, и до тех пор они не отправляются; причина в журнале программы</translation>
    </message>
    <message id="queueSpilledWaits">
        <source>%1: отложенное вне файла ещё не перенесено</source>
        <translation>%1: отложенное вне файла ещё не перенесено</translation>
    </message>
    <message id="queueStateNotChangeable">
        <source>сообщения в состоянии %1 так изменить нельзя</source>
        <translation>сообщения в состоянии %1 так изменить нельзя</translation>
    </message>
    <message id="queueStateNotChangeableRemedy">
        <source>используйте %1</source>
        <translation>используйте %1</translation>
    </message>
    <message id="queueStillMoving">
        <source>%1: туда ещё переносятся прежние сообщения</source>
        <translation>%1: туда ещё переносятся прежние сообщения</translation>
    </message>
    <message id="queueTooOld">
        <source>сообщения ждут отправки дольше, чем %1 мин; причины покажет korvel-till queue list</source>
        <translation>сообщения ждут отправки дольше, чем %1 мин; причины покажет korvel-till queue list</translation>
    </message>
    <message id="queueTriedAgain">
        <source>%1; попытки повторяются, пока очередь не станет доступна</source>
        <translation>%1; попытки повторяются, пока очередь не станет доступна</translation>
    </message>
    <message id="queueUnchanged">
        <source>сообщение %1 в состоянии %2 и остаётся как есть; смотрите korvel-till queue show %1</source>
        <translation>сообщение %1 в состоянии %2 и остаётся как есть; смотрите korvel-till queue show %1</translation>
    </message>
    <message id="queueUnchangedMoved">
        <source>сообщение %1 перенесено в %2; чтобы вернуть его, загрузите этот файл</source>
        <translation>сообщение %1 перенесено в %2; чтобы вернуть его, загрузите этот файл</translation>
    </message>
    <message id="queueUnreached">
        <source>нет связи с общей очередью, её сообщения не видны: %1; сообщения этой машины пока ждут здесь; проверьте сервер и сеть</source>
        <translation>нет связи с общей очередью, её сообщения не видны: %1; сообщения этой машины пока ждут здесь; проверьте сервер и сеть</translation>
    </message>
    <message id="queueUsableAgain">
        <source>очередь снова доступна</source>
        <translation>очередь снова доступна</translation>
    </message>
    <message id="queueWaitingHere">
        <source>%1 на этой машине ещё не перенесено в общую очередь</source>
        <translation>%1 на этой машине ещё не перенесено в общую очередь</translation>
    </message>
    <message id="receiptNotPrinted">
        <source>Не удалось напечатать: %1</source>
        <translation>Не удалось напечатать: %1</translation>
    </message>
    <message id="requestIncorrectAnswer">
        <source>Некорректный ответ от сервера</source>
        <translation>Некорректный ответ от сервера</translation>
    </message>
    <message id="restClientAnswerCut">
        <source>Ответ сервера %1 получен не полностью</source>
        <translation>Ответ сервера %1 получен не полностью</translation>
    </message>
    <message id="restClientAnswerTooLarge">
        <source>Ответ сервера %1 слишком большой</source>
        <translation>Ответ сервера %1 слишком большой</translation>
    </message>
    <message id="restClientBadAddress">
        <source>Неверный адрес сервера в настройках</source>
        <translation>Неверный адрес сервера в настройках</translation>
    </message>
    <message id="restClientBreakerOpen">
        <source>Сервер %1 временно недоступен, повторите позже</source>
        <translation>Сервер %1 временно недоступен, повторите позже</translation>
    </message>
    <message id="restClientConnectionRefused">
        <source>Нет соединения с сервером %1</source>
        <translation>Нет соединения с сервером %1</translation>
    </message>
    <message id="restClientExchangeFailed">
        <source>Ошибка обмена с сервером %1</source>
        <translation>Ошибка обмена с сервером %1</translation>
    </message>
    <message id="restClientHttpStatus">
        <source>Сервер %1 ответил ошибкой %2</source>
        <translation>Сервер %1 ответил ошибкой %2</translation>
    </message>
    <message id="restClientNameNotResolved">
        <source>Сервер %1 не найден</source>
        <translation>Сервер %1 не найден</translation>
    </message>
    <message id="restClientTimedOut">
        <source>Сервер %1 не ответил за %2 с</source>
        <translation>Сервер %1 не ответил за %2 с</translation>
    </message>
    <message id="restClientTlsFailed">
        <source>Не удалось установить защищённое соединение с сервером %1</source>
        <translation>Не удалось установить защищённое соединение с сервером %1</translation>
    </message>
    <message id="scriptEmpty">
        <source>пустое значение %1</source>
        <translation>пустое значение %1</translation>
    </message>
    <message id="scriptEndsInBackslash">
        <source>строка кончается обратной косой чертой</source>
        <translation>строка кончается обратной косой чертой</translation>
    </message>
    <message id="scriptEndsInBackslashRemedy">
        <source>напишите \\ вместо одной черты</source>
        <translation>напишите \\ вместо одной черты</translation>
    </message>
    <message id="scriptExpectedMissing">
        <source>ожидалось %1, а такого значения нет</source>
        <translation>ожидалось %1, а такого значения нет</translation>
    </message>
    <message id="scriptExpectedOther">
        <source>ожидалось %1, а получено %2</source>
        <translation>ожидалось %1, а получено %2</translation>
    </message>
    <message id="scriptFaultNotTaken">
        <source>%1/faults не принял сбой «%2»: %3</source>
        <translation>%1/faults не принял сбой «%2»: %3</translation>
    </message>
    <message id="scriptFaultNotTakenRemedy">
        <source>посмотрите, какие сбои знает korvel-service</source>
        <translation>посмотрите, какие сбои знает korvel-service</translation>
    </message>
    <message id="scriptLineNotUtf8">
        <source>строка не в кодировке UTF-8</source>
        <translation>строка не в кодировке UTF-8</translation>
    </message>
    <message id="scriptLineNotUtf8Remedy">
        <source>сохраните сценарий в UTF-8</source>
        <translation>сохраните сценарий в UTF-8</translation>
    </message>
    <message id="scriptLineUnreadable">
        <source>дальше сценарий не читается</source>
        <translation>дальше сценарий не читается</translation>
    </message>
    <message id="scriptLineUnreadableRemedy">
        <source>проверьте его файл и диск</source>
        <translation>проверьте его файл и диск</translation>
    </message>
    <message id="scriptMissing">
        <source>не хватает %1</source>
        <translation>не хватает %1</translation>
    </message>
    <message id="scriptMissingWords">
        <source>не хватает слов %1</source>
        <translation>не хватает слов %1</translation>
    </message>
    <message id="scriptNoAnswer">
        <source>«%1» — не ответ</source>
        <translation>«%1» — не ответ</translation>
    </message>
    <message id="scriptNoAnswerRemedy">
        <source>напишите answer ok, answer cancel, answer text WORDS или answer none</source>
        <translation>напишите answer ok, answer cancel, answer text WORDS или answer none</translation>
    </message>
    <message id="scriptNoCommand">
        <source>нет команды «%1»</source>
        <translation>нет команды «%1»</translation>
    </message>
    <message id="scriptNoCommandRemedy">
        <source>список команд покажет help</source>
        <translation>список команд покажет help</translation>
    </message>
    <message id="scriptNoNumber">
        <source>%1 должно быть числом, например 2 или 0.742, а указано %2</source>
        <translation>%1 должно быть числом, например 2 или 0.742, а указано %2</translation>
    </message>
    <message id="scriptNoOperator">
        <source>«%1» — не оператор</source>
        <translation>«%1» — не оператор</translation>
    </message>
    <message id="scriptNoOperatorRemedy">
        <source>используйте ==, !=, &lt;, &gt;, contains, exists или absent</source>
        <translation>используйте ==, !=, &lt;, &gt;, contains, exists или absent</translation>
    </message>
    <message id="scriptNoPath">
        <source>«%1» — не путь</source>
        <translation>«%1» — не путь</translation>
    </message>
    <message id="scriptNoPathRemedy">
        <source>напишите путь вида document.positions[0].sumDiscounted</source>
        <translation>напишите путь вида document.positions[0].sumDiscounted</translation>
    </message>
    <message id="scriptNoPayment">
        <source>нет способа оплаты «%1»</source>
        <translation>нет способа оплаты «%1»</translation>
    </message>
    <message id="scriptNoPaymentRemedy">
        <source>напишите pay cash или pay card</source>
        <translation>напишите pay cash или pay card</translation>
    </message>
    <message id="scriptNoPosition">
        <source>POSITION должно быть числом от 1, а указано %1</source>
        <translation>POSITION должно быть числом от 1, а указано %1</translation>
    </message>
    <message id="scriptNoServiceApi">
        <source>некому передать сбой: не задано Till:serviceApi</source>
        <translation>некому передать сбой: не задано Till:serviceApi</translation>
    </message>
    <message id="scriptNoServiceApiRemedy">
        <source>укажите там API korvel-service, например http://127.0.0.1:8080/api</source>
        <translation>укажите там API korvel-service, например http://127.0.0.1:8080/api</translation>
    </message>
    <message id="scriptNoTime">
        <source>«%1» — не время</source>
        <translation>«%1» — не время</translation>
    </message>
    <message id="scriptNoTimeRemedy">
        <source>напишите время вида 2026-03-01T12:30:00 или real</source>
        <translation>напишите время вида 2026-03-01T12:30:00 или real</translation>
    </message>
    <message id="scriptNotPositive">
        <source>%1 должно быть больше 0, а указано %2</source>
        <translation>%1 должно быть больше 0, а указано %2</translation>
    </message>
    <message id="scriptNothingToCheck">
        <source>ещё ничего не сделано, проверять нечего</source>
        <translation>ещё ничего не сделано, проверять нечего</translation>
    </message>
    <message id="scriptNothingToCheckRemedy">
        <source>поставьте expect после команды</source>
        <translation>поставьте expect после команды</translation>
    </message>
    <message id="scriptOpenDoubleQuote">
        <source>не закрыта двойная кавычка</source>
        <translation>не закрыта двойная кавычка</translation>
    </message>
    <message id="scriptOpenDoubleQuoteRemedy">
        <source>поставьте " в конце текста</source>
        <translation>поставьте " в конце текста</translation>
    </message>
    <message id="scriptOpenQuote">
        <source>не закрыта одинарная кавычка</source>
        <translation>не закрыта одинарная кавычка</translation>
    </message>
    <message id="scriptOpenQuoteRemedy">
        <source>поставьте ' в конце текста</source>
        <translation>поставьте ' в конце текста</translation>
    </message>
    <message id="scriptQuoteValue">
        <source>возьмите VALUE из нескольких слов в кавычки</source>
        <translation>возьмите VALUE из нескольких слов в кавычки</translation>
    </message>
    <message id="scriptTooManyWords">
        <source>лишнее слово «%1»</source>
        <translation>лишнее слово «%1»</translation>
    </message>
    <message id="scriptTwice">
        <source>%1= указано дважды</source>
        <translation>%1= указано дважды</translation>
    </message>
    <message id="scriptUsage">
        <source>напишите: %1</source>
        <translation>напишите: %1</translation>
    </message>
    <message id="shiftMarkWrong">
        <source>%1: в файле нет номера документа; запишите туда последний номер предыдущей смены</source>
        <translation>%1: в файле нет номера документа; запишите туда последний номер предыдущей смены</translation>
    </message>
    <message id="stateFolderForeign">
        <source>%1: рабочая папка принадлежит пользователю %2; запустите программу от его имени</source>
        <translation>%1: рабочая папка принадлежит пользователю %2; запустите программу от его имени</translation>
    </message>
    <message id="stateFolderInUse">
        <source>%1: с этой папкой уже работает другая касса (процесс %2); завершите её или выберите другую папку</source>
        <translation>%1: с этой папкой уже работает другая касса (процесс %2); завершите её или выберите другую папку</translation>
    </message>
    <message id="stateFolderMissing">
        <source>%1: нет такой рабочей папки; укажите папку кассы через --state или в Till:state</source>
        <translation>%1: нет такой рабочей папки; укажите папку кассы через --state или в Till:state</translation>
    </message>
    <message id="tillChequeQueued">
        <source>Чек уже в очереди отправки и будет зарегистрирован. Закройте чек и оформите возврат</source>
        <translation>Чек уже в очереди отправки и будет зарегистрирован. Закройте чек и оформите возврат</translation>
    </message>
    <message id="tillDelivered">
        <source>Отправка очереди: доставлено %1, отклонено %2, ждут %3</source>
        <translation>Отправка очереди: доставлено %1, отклонено %2, ждут %3</translation>
    </message>
    <message id="tillDeliveryBusy">
        <source>Очередь уже отправляет другая программа</source>
        <translation>Очередь уже отправляет другая программа</translation>
    </message>
    <message id="tillDeliveryParked">
        <source>Отложено до решения администратора: %1, см. korvel-till queue list</source>
        <translation>Отложено до решения администратора: %1, см. korvel-till queue list</translation>
    </message>
    <message id="tillDeliveryUnauthorised">
        <source>Система лояльности не принимает пароль, с которым сохранены чеки. Исправьте пароль в настройках и выполните korvel-till queue reauthorise</source>
        <translation>Система лояльности не принимает пароль, с которым сохранены чеки. Исправьте пароль в настройках и выполните korvel-till queue reauthorise</translation>
    </message>
    <message id="tillLoyaltyOff">
        <source>Лояльность на этой кассе выключена</source>
        <translation>Лояльность на этой кассе выключена</translation>
    </message>
    <message id="tillMessageDelivered">
        <source>доставлено</source>
        <translation>доставлено</translation>
    </message>
    <message id="tillMessageMissing">
        <source>нет в очереди</source>
        <translation>нет в очереди</translation>
    </message>
    <message id="tillMessageMoved">
        <source>перенесено в файл %1</source>
        <translation>перенесено в файл %1</translation>
    </message>
    <message id="tillMessageParked">
        <source>отложено до решения администратора</source>
        <translation>отложено до решения администратора</translation>
    </message>
    <message id="tillMessagePending">
        <source>ждёт отправки</source>
        <translation>ждёт отправки</translation>
    </message>
    <message id="tillMessageRefused">
        <source>отклонено</source>
        <translation>отклонено</translation>
    </message>
    <message id="tillMessageSending">
        <source>отправляется</source>
        <translation>отправляется</translation>
    </message>
    <message id="tillMessageWithoutError">
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message id="tillNoSuchLanguage">
        <source>%1ключ %2: касса не говорит на языке «%3»; укажите %4 или уберите ключ, тогда язык будет системный</source>
        <translation>%1ключ %2: касса не говорит на языке «%3»; укажите %4 или уберите ключ, тогда язык будет системный</translation>
    </message>
    <message id="tillPluginFailed">
        <source>Непредвиденная ошибка подключаемого модуля</source>
        <translation>Непредвиденная ошибка подключаемого модуля</translation>
    </message>
    <message id="tillPointsNotOffered">
        <source>Оплата баллами недоступна: нет доступных баллов</source>
        <translation>Оплата баллами недоступна: нет доступных баллов</translation>
    </message>
    <message id="tillQueueFailed">
        <source>Очередь сообщений недоступна, подробности в журнале программы</source>
        <translation>Очередь сообщений недоступна, подробности в журнале программы</translation>
    </message>
    <message id="tillRegistrationUnknown">
        <source>Чек, возможно, уже зарегистрирован в системе лояльности, а связи с ней нет. Закройте чек и оформите возврат</source>
        <translation>Чек, возможно, уже зарегистрирован в системе лояльности, а связи с ней нет. Закройте чек и оформите возврат</translation>
    </message>
    <message id="tillReturnUnknown">
        <source>Возврат, возможно, уже проведён в системе лояльности. Закройте его</source>
        <translation>Возврат, возможно, уже проведён в системе лояльности. Закройте его</translation>
    </message>
    <message id="tillReturnWithoutLoyalty">
        <source>Лояльность на этой кассе выключена: баллы покупателя после возврата не изменятся</source>
        <translation>Лояльность на этой кассе выключена: баллы покупателя после возврата не изменятся</translation>
    </message>
    <message id="tillShiftOpenDocument">
        <source>Открыт документ %1</source>
        <translation>Открыт документ %1</translation>
    </message>
    <message id="tillShiftPoints">
        <source>Баллы: начислено %1, списано %2</source>
        <translation>Баллы: начислено %1, списано %2</translation>
    </message>
    <message id="tillShiftReturns">
        <source>Возвраты: %1, сумма %2</source>
        <translation>Возвраты: %1, сумма %2</translation>
    </message>
    <message id="tillShiftSales">
        <source>Продажи: %1, сумма %2</source>
        <translation>Продажи: %1, сумма %2</translation>
    </message>
    <message id="tillShiftUnconfirmedReturn">
        <source>Не подтверждён возврат %1 от %2: сумма %3, баллы: начислено %4, списано %5, сообщение: %6, ошибка: %7</source>
        <translation>Не подтверждён возврат %1 от %2: сумма %3, баллы: начислено %4, списано %5, сообщение: %6, ошибка: %7</translation>
    </message>
    <message id="tillShiftUnconfirmedSale">
        <source>Не подтверждена продажа %1 от %2: сумма %3, баллы: начислено %4, списано %5, сообщение: %6, ошибка: %7</source>
        <translation>Не подтверждена продажа %1 от %2: сумма %3, баллы: начислено %4, списано %5, сообщение: %6, ошибка: %7</translation>
    </message>
    <message id="tillShiftWaiting">
        <source>Ждут отправки: %1</source>
        <translation>Ждут отправки: %1</translation>
    </message>
    <message id="tillTooManyPoints">
        <source>Нельзя оплатить баллами %1: доступно баллов %2, сумма чека %3</source>
        <translation>Нельзя оплатить баллами %1: доступно баллов %2, сумма чека %3</translation>
    </message>
    <message id="tillWaiting">
        <source>Ждут отправки: %1</source>
        <translation>Ждут отправки: %1</translation>
    </message>
    <message id="tillWindowNotStarted">
        <source>окно %1 не запускается (%2); оно устанавливается рядом с korvel-till</source>
        <translation>окно %1 не запускается (%2); оно устанавливается рядом с korvel-till</translation>
    </message>
    <message id="transcriptFull">
        <source>не удаётся записать протокол %1: %2; освободите место</source>
        <translation>не удаётся записать протокол %1: %2; освободите место</translation>
    </message>
    <message id="usageArgumentMissing">
        <source>не хватает аргумента «%1»</source>
        <translation>не хватает аргумента «%1»</translation>
    </message>
    <message id="usageCommandMissing">
        <source>не указана команда</source>
        <translation>не указана команда</translation>
    </message>
    <message id="usageNoCommand">
        <source>«%1» — не команда</source>
        <translation>«%1» — не команда</translation>
    </message>
    <message id="usageNotTogether">
        <source>%1 и %2 не указывают вместе</source>
        <translation>%1 и %2 не указывают вместе</translation>
    </message>
    <message id="usageOneOf">
        <source>%1; есть команды %2</source>
        <translation>%1; есть команды %2</translation>
    </message>
    <message id="usageSeeHelp">
        <source>%1: %2; смотрите %1 --help</source>
        <translation>%1: %2; смотрите %1 --help</translation>
    </message>
    <message id="usageUnexpected">
        <source>лишнее слово: «%1»</source>
        <translation>лишнее слово: «%1»</translation>
    </message>
    <message id="usageValueMissing">
        <source>не хватает значения для %1</source>
        <translation>не хватает значения для %1</translation>
    </message>
    <message id="usageValueWrong">
        <source>значение не подходит для %1</source>
        <translation>значение не подходит для %1</translation>
    </message>
    <message id="windowAgeInDays">
        <source>%1 д %2 ч</source>
        <translation>%1 д %2 ч</translation>
    </message>
    <message id="windowAgeInHours">
        <source>%1 ч %2 мин</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message id="windowAgeInMinutes">
        <source>%1 мин</source>
        <translation>%1 мин</translation>
    </message>
    <message id="windowAgeInSeconds">
        <source>%1 с</source>
        <translation>%1 с</translation>
    </message>
    <message id="windowAnswerFirst">
        <source>Скан не принят: сначала ответьте на вопрос</source>
        <translation>Скан не принят: сначала ответьте на вопрос</translation>
    </message>
    <message id="windowAskCancel">
        <source>Отменить открытый документ?</source>
        <translation>Отменить открытый документ?</translation>
    </message>
    <message id="windowAskCard">
        <source>Номер карты</source>
        <translation>Номер карты</translation>
    </message>
    <message id="windowAskCoupon">
        <source>Номер купона</source>
        <translation>Номер купона</translation>
    </message>
    <message id="windowAskEndShift">
        <source>Завершить смену?</source>
        <translation>Завершить смену?</translation>
    </message>
    <message id="windowAskPoints">
        <source>Сколько баллов списать; пусто — сколько можно</source>
        <translation>Сколько баллов списать; пусто — сколько можно</translation>
    </message>
    <message id="windowAskQuantity">
        <source>Количество</source>
        <translation>Количество</translation>
    </message>
    <message id="windowAskReturn">
        <source>Номер чека продажи; пусто — возврат без чека</source>
        <translation>Номер чека продажи; пусто — возврат без чека</translation>
    </message>
    <message id="windowBack">
        <source>К продаже</source>
        <translation>К продаже</translation>
    </message>
    <message id="windowBusy">
        <source>Обращение к системе лояльности</source>
        <translation>Обращение к системе лояльности</translation>
    </message>
    <message id="windowBusySeconds">
        <source>%1 с</source>
        <translation>%1 с</translation>
    </message>
    <message id="windowCancel">
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message id="windowCardAccepted">
        <source>карта принята</source>
        <translation>карта принята</translation>
    </message>
    <message id="windowCardMissing">
        <source>карта не предъявлена</source>
        <translation>карта не предъявлена</translation>
    </message>
    <message id="windowCardOfSale">
        <source>карта из чека продажи</source>
        <translation>карта из чека продажи</translation>
    </message>
    <message id="windowCardPaysNoMore">
        <source>Картой можно оплатить не больше %1</source>
        <translation>Картой можно оплатить не больше %1</translation>
    </message>
    <message id="windowCardRefused">
        <source>карта %1 не принята: %2</source>
        <translation>карта %1 не принята: %2</translation>
    </message>
    <message id="windowCardRegistered">
        <source>чек зарегистрирован</source>
        <translation>чек зарегистрирован</translation>
    </message>
    <message id="windowChange">
        <source>Сдача: %1</source>
        <translation>Сдача: %1</translation>
    </message>
    <message id="windowColumnCode">
        <source>Артикул</source>
        <translation>Артикул</translation>
    </message>
    <message id="windowColumnDiscount">
        <source>Скидка</source>
        <translation>Скидка</translation>
    </message>
    <message id="windowColumnName">
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message id="windowColumnNumber">
        <source>№</source>
        <translation>№</translation>
    </message>
    <message id="windowColumnPoints">
        <source>Баллы</source>
        <translation>Баллы</translation>
    </message>
    <message id="windowColumnPrice">
        <source>Цена</source>
        <translation>Цена</translation>
    </message>
    <message id="windowColumnQuantity">
        <source>Кол-во</source>
        <translation>Кол-во</translation>
    </message>
    <message id="windowColumnSum">
        <source>Сумма</source>
        <translation>Сумма</translation>
    </message>
    <message id="windowCopied">
        <source>Скопировано, номера карт скрыты</source>
        <translation>Скопировано, номера карт скрыты</translation>
    </message>
    <message id="windowCopy">
        <source>Копировать</source>
        <translation>Копировать</translation>
    </message>
    <message id="windowCorrection">
        <source>Коррекция № %1</source>
        <translation>Коррекция № %1</translation>
    </message>
    <message id="windowCoupons">
        <source>Купоны</source>
        <translation>Купоны</translation>
    </message>
    <message id="windowCustomer">
        <source>Покупатель</source>
        <translation>Покупатель</translation>
    </message>
    <message id="windowCustomerAvailable">
        <source>Доступно</source>
        <translation>Доступно</translation>
    </message>
    <message id="windowCustomerBalance">
        <source>Баланс</source>
        <translation>Баланс</translation>
    </message>
    <message id="windowCustomerCard">
        <source>Карта</source>
        <translation>Карта</translation>
    </message>
    <message id="windowCustomerChosen">
        <source>Списывается</source>
        <translation>Списывается</translation>
    </message>
    <message id="windowCustomerEarned">
        <source>Начисляется</source>
        <translation>Начисляется</translation>
    </message>
    <message id="windowCustomerStatus">
        <source>Состояние</source>
        <translation>Состояние</translation>
    </message>
    <message id="windowCustomerType">
        <source>Тип карты</source>
        <translation>Тип карты</translation>
    </message>
    <message id="windowDemoBand">
        <source>Демонстрация. Товары 1001–1010, карта 2900000000017, код подтверждения 4829. Сервис: %1</source>
        <translation>Демонстрация. Товары 1001–1010, карта 2900000000017, код подтверждения 4829. Сервис: %1</translation>
    </message>
    <message id="windowDemoDecline">
        <source>Выйти</source>
        <translation>Выйти</translation>
    </message>
    <message id="windowDemoFileNotWritten">
        <source>%1: демонстрация не может записать этот файл (%2); освободите место или укажите другую папку в TMPDIR</source>
        <translation>%1: демонстрация не может записать этот файл (%2); освободите место или укажите другую папку в TMPDIR</translation>
    </message>
    <message id="windowDemoOffer">
        <source>Настройки не найдены: не указан --config, и в текущей папке нет till.ini.

Запустить демонстрацию? На этом компьютере запустится сервис лояльности с примерами карт и товаров. Всё, что продано в демонстрации, забывается, когда окно закрывается.</source>
        <translation>Настройки не найдены: не указан --config, и в текущей папке нет till.ini.

Запустить демонстрацию? На этом компьютере запустится сервис лояльности с примерами карт и товаров. Всё, что продано в демонстрации, забывается, когда окно закрывается.</translation>
    </message>
    <message id="windowDemoServiceEnded">
        <source>завершился с кодом %1</source>
        <translation>завершился с кодом %1</translation>
    </message>
    <message id="windowDemoServiceMissing">
        <source>для демонстрации нужна программа korvel-service, её нет ни рядом с этой программой, ни в PATH; установите её или укажите настройки в --config</source>
        <translation>для демонстрации нужна программа korvel-service, её нет ни рядом с этой программой, ни в PATH; установите её или укажите настройки в --config</translation>
    </message>
    <message id="windowDemoServiceNotStarted">
        <source>сервис демонстрации %1 не запустился (%2); запустите его сами и укажите его адрес в настройках, файл которых задаёт --config</source>
        <translation>сервис демонстрации %1 не запустился (%2); запустите его сами и укажите его адрес в настройках, файл которых задаёт --config</translation>
    </message>
    <message id="windowDemoServiceSilent">
        <source>не начал отвечать вовремя</source>
        <translation>не начал отвечать вовремя</translation>
    </message>
    <message id="windowDemoStart">
        <source>Запустить демонстрацию</source>
        <translation>Запустить демонстрацию</translation>
    </message>
    <message id="windowDemoStarting">
        <source>Запускается сервис лояльности…</source>
        <translation>Запускается сервис лояльности…</translation>
    </message>
    <message id="windowEmptyDesk">
        <source>Касса свободна</source>
        <translation>Касса свободна</translation>
    </message>
    <message id="windowExchangeAnswer">
        <source>Ответ</source>
        <translation>Ответ</translation>
    </message>
    <message id="windowExchangeBalance">
        <source>Баланс</source>
        <translation>Баланс</translation>
    </message>
    <message id="windowExchangeCalculation">
        <source>Расчёт</source>
        <translation>Расчёт</translation>
    </message>
    <message id="windowExchangeDone">
        <source>%1 · успешно</source>
        <translation>%1 · успешно</translation>
    </message>
    <message id="windowExchangeFailed">
        <source>нет ответа (%1): %2</source>
        <translation>нет ответа (%1): %2</translation>
    </message>
    <message id="windowExchangeMilliseconds">
        <source>%1 мс</source>
        <translation>%1 мс</translation>
    </message>
    <message id="windowExchangeOfNobody">
        <source>не ответ системы лояльности</source>
        <translation>не ответ системы лояльности</translation>
    </message>
    <message id="windowExchangeOperation">
        <source>Операция</source>
        <translation>Операция</translation>
    </message>
    <message id="windowExchangeOther">
        <source>Другое</source>
        <translation>Другое</translation>
    </message>
    <message id="windowExchangeOutcome">
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message id="windowExchangeRegistration">
        <source>Регистрация</source>
        <translation>Регистрация</translation>
    </message>
    <message id="windowExchangeRequest">
        <source>Запрос</source>
        <translation>Запрос</translation>
    </message>
    <message id="windowExchangeReturn">
        <source>Возврат</source>
        <translation>Возврат</translation>
    </message>
    <message id="windowExchangeRollback">
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message id="windowExchangeTime">
        <source>Время</source>
        <translation>Время</translation>
    </message>
    <message id="windowExchanges">
        <source>Обмены</source>
        <translation>Обмены</translation>
    </message>
    <message id="windowFunctionCancel">
        <source>Отменить чек</source>
        <translation>Отменить чек</translation>
    </message>
    <message id="windowFunctionCard">
        <source>Карта</source>
        <translation>Карта</translation>
    </message>
    <message id="windowFunctionClose">
        <source>Закрыть чек</source>
        <translation>Закрыть чек</translation>
    </message>
    <message id="windowFunctionCoupon">
        <source>Купон</source>
        <translation>Купон</translation>
    </message>
    <message id="windowFunctionEndShift">
        <source>Конец смены</source>
        <translation>Конец смены</translation>
    </message>
    <message id="windowFunctionMessagesRead">
        <source>Прочитано</source>
        <translation>Прочитано</translation>
    </message>
    <message id="windowFunctionPoints">
        <source>Баллы</source>
        <translation>Баллы</translation>
    </message>
    <message id="windowFunctionQuantity">
        <source>Количество</source>
        <translation>Количество</translation>
    </message>
    <message id="windowFunctionRemove">
        <source>Сторно</source>
        <translation>Сторно</translation>
    </message>
    <message id="windowFunctionReturn">
        <source>Возврат</source>
        <translation>Возврат</translation>
    </message>
    <message id="windowFunctionSale">
        <source>Продажа</source>
        <translation>Продажа</translation>
    </message>
    <message id="windowFunctionTotal">
        <source>Итог</source>
        <translation>Итог</translation>
    </message>
    <message id="windowGivenHint">
        <source>Получено; пусто — без сдачи</source>
        <translation>Получено; пусто — без сдачи</translation>
    </message>
    <message id="windowInputHint">
        <source>Товар, карта, купон</source>
        <translation>Товар, карта, купон</translation>
    </message>
    <message id="windowLineNotEmpty">
        <source>Сначала введите или сотрите набранное: %1</source>
        <translation>Сначала введите или сотрите набранное: %1</translation>
    </message>
    <message id="windowNo">
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
    <message id="windowNoConfiguration">
        <source>нет настроек; укажите файл в --config или положите till.ini в текущую папку</source>
        <translation>нет настроек; укажите файл в --config или положите till.ini в текущую папку</translation>
    </message>
    <message id="windowNoExchanges">
        <source>Обменов с системой лояльности ещё не было</source>
        <translation>Обменов с системой лояльности ещё не было</translation>
    </message>
    <message id="windowNoPositionChosen">
        <source>Выберите позицию чека</source>
        <translation>Выберите позицию чека</translation>
    </message>
    <message id="windowNotACode">
        <source>Введите номер без пробелов</source>
        <translation>Введите номер без пробелов</translation>
    </message>
    <message id="windowNotANumber">
        <source>Введите число, например 2 или 1,5</source>
        <translation>Введите число, например 2 или 1,5</translation>
    </message>
    <message id="windowNotASum">
        <source>Введите сумму, например 500 или 99,50</source>
        <translation>Введите сумму, например 500 или 99,50</translation>
    </message>
    <message id="windowOfflineSign">
        <source>НЕТ СВЯЗИ С СИСТЕМОЙ ЛОЯЛЬНОСТИ. Продавать можно: чеки ждут отправки. Скидки, оплата баллами и купоны могут быть недоступны</source>
        <translation>НЕТ СВЯЗИ С СИСТЕМОЙ ЛОЯЛЬНОСТИ. Продавать можно: чеки ждут отправки. Скидки, оплата баллами и купоны могут быть недоступны</translation>
    </message>
    <message id="windowOk">
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message id="windowPaper">
        <source>Напечатано</source>
        <translation>Напечатано</translation>
    </message>
    <message id="windowPayCard">
        <source>Картой</source>
        <translation>Картой</translation>
    </message>
    <message id="windowPayCash">
        <source>Наличными</source>
        <translation>Наличными</translation>
    </message>
    <message id="windowPayment">
        <source>К оплате</source>
        <translation>К оплате</translation>
    </message>
    <message id="windowPreview">
        <source>Так напечатается чек</source>
        <translation>Так напечатается чек</translation>
    </message>
    <message id="windowQueueEmpty">
        <source>Очередь отправки пуста</source>
        <translation>Очередь отправки пуста</translation>
    </message>
    <message id="windowQueueNeedsPerson">
        <source>требуют внимания: %1</source>
        <translation>требуют внимания: %1</translation>
    </message>
    <message id="windowQueueSending">
        <source>идёт отправка</source>
        <translation>идёт отправка</translation>
    </message>
    <message id="windowQueueUnreached">
        <source>сервер очереди недоступен</source>
        <translation>сервер очереди недоступен</translation>
    </message>
    <message id="windowQueueUnusable">
        <source>Очередь отправки недоступна: %1</source>
        <translation>Очередь отправки недоступна: %1</translation>
    </message>
    <message id="windowQueueWaiting" numerus="yes">
        <source>Ждут отправки %n сообщений, самое старое — %1</source>
        <translation>
            <numerusform>Ждёт отправки %n сообщение, самое старое — %1</numerusform>
            <numerusform>Ждут отправки %n сообщения, самое старое — %1</numerusform>
            <numerusform>Ждут отправки %n сообщений, самое старое — %1</numerusform>
        </translation>
    </message>
    <message id="windowReturnOfSale">
        <source>Возврат № %1 по чеку № %2</source>
        <translation>Возврат № %1 по чеку № %2</translation>
    </message>
    <message id="windowReturnWithoutSale">
        <source>Возврат без чека, № %1</source>
        <translation>Возврат без чека, № %1</translation>
    </message>
    <message id="windowSale">
        <source>Продажа, чек № %1</source>
        <translation>Продажа, чек № %1</translation>
    </message>
    <message id="windowServiceNotAsked">
        <source>Система лояльности: запросов ещё не было</source>
        <translation>Система лояльности: запросов ещё не было</translation>
    </message>
    <message id="windowServiceOffline">
        <source>Система лояльности: нет связи с %1</source>
        <translation>Система лояльности: нет связи с %1</translation>
    </message>
    <message id="windowServiceOnline">
        <source>Система лояльности: на связи</source>
        <translation>Система лояльности: на связи</translation>
    </message>
    <message id="windowServicePage">
        <source>Страница сервиса</source>
        <translation>Страница сервиса</translation>
    </message>
    <message id="windowServicePageNotOpened">
        <source>Не удалось открыть браузер. Страница сервиса: %1</source>
        <translation>Не удалось открыть браузер. Страница сервиса: %1</translation>
    </message>
    <message id="windowStillMissing">
        <source>Останется доплатить: %1</source>
        <translation>Останется доплатить: %1</translation>
    </message>
    <message id="windowStopped">
        <source>Система лояльности не разрешила операцию</source>
        <translation>Система лояльности не разрешила операцию</translation>
    </message>
    <message id="windowTitle">
        <source>Касса</source>
        <translation>Касса</translation>
    </message>
    <message id="windowToCustomer">
        <source>Покупателю: %1</source>
        <translation>Покупателю: %1</translation>
    </message>
    <message id="windowTotal">
        <source>ИТОГО</source>
        <translation>ИТОГО</translation>
    </message>
    <message id="windowYes">
        <source>Да</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
