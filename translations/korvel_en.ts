<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="acceptAnswer">
        <source>ответ</source>
        <translation>answer</translation>
    </message>
    <message id="acceptAnswerLost">
        <source>ответ на запрос не пришёл</source>
        <translation>the request was not answered</translation>
    </message>
    <message id="acceptArticle">
        <source>«%1» — не артикул с ценой</source>
        <translation>"%1" is no article with a price</translation>
    </message>
    <message id="acceptArticleRemedy">
        <source>укажите КОД или КОД=ЦЕНА, например 1001=45.90</source>
        <translation>give CODE or CODE=PRICE, 1001=45.90 for example</translation>
    </message>
    <message id="acceptBalanceChanged">
        <source>БАЛАНС ИЗМЕНИЛСЯ: на карте %1 было %2, стало %3</source>
        <translation>THE BALANCE HAS CHANGED: card %1 had %2, and has %3</translation>
    </message>
    <message id="acceptBooked">
        <source>проведено: %1, возвращено назад: %2; баланс карты до: %3, после: %4</source>
        <translation>booked: %1, taken back: %2; balance of the card before: %3, after: %4</translation>
    </message>
    <message id="acceptBooksUnannounced">
        <source>шаг %1 проводит чек, а "writes" не указано</source>
        <translation>step %1 registers a cheque, but "writes" is not set</translation>
    </message>
    <message id="acceptCaFile">
        <source>%1: нет такого файла</source>
        <translation>%1: there is no such file</translation>
    </message>
    <message id="acceptCaFileRemedy">
        <source>укажите сертификаты в формате PEM</source>
        <translation>name certificates in PEM format</translation>
    </message>
    <message id="acceptCodeCommand">
        <source>команда --code-command не выполнена: %1</source>
        <translation>the --code-command failed: %1</translation>
    </message>
    <message id="acceptConfigRemedy">
        <source>исправьте настройки или укажите --url</source>
        <translation>mend the settings or give --url</translation>
    </message>
    <message id="acceptExpected">
        <source>ожидалось</source>
        <translation>expected</translation>
    </message>
    <message id="acceptFailed">
        <source>НАРУШЕНО</source>
        <translation>FAILED</translation>
    </message>
    <message id="acceptFlowFails">
        <source>сценарий %1: %2</source>
        <translation>flow %1: %2</translation>
    </message>
    <message id="acceptFlowRemedy">
        <source>исправьте файл; что в нём бывает, описано в docs/acceptance.md</source>
        <translation>mend the file; docs/acceptance.md tells what may stand in it</translation>
    </message>
    <message id="acceptFlowUnusable">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="acceptGot">
        <source>получено</source>
        <translation>got</translation>
    </message>
    <message id="acceptHalfCredentials">
        <source>указано только одно из --user и --password-file</source>
        <translation>only one of --user and --password-file is given</translation>
    </message>
    <message id="acceptHalfCredentialsRemedy">
        <source>укажите оба или ни одного</source>
        <translation>give both or neither</translation>
    </message>
    <message id="acceptHeading">
        <source>приёмка %1, карта %2</source>
        <translation>acceptance of %1 with card %2</translation>
    </message>
    <message id="acceptLeftOver">
        <source>НЕ ВОЗВРАЩЕНО НАЗАД: %1, чек %2, карта %3, операция %4: %5</source>
        <translation>NOT TAKEN BACK: %1, cheque %2, card %3, transaction %4: %5</translation>
    </message>
    <message id="acceptNeedsWrite">
        <source>нужен --write</source>
        <translation>needs --write</translation>
    </message>
    <message id="acceptNoCard">
        <source>не указана тестовая карта</source>
        <translation>no test card is given</translation>
    </message>
    <message id="acceptNoCardRemedy">
        <source>укажите --card НОМЕР</source>
        <translation>give --card NUMBER</translation>
    </message>
    <message id="acceptNoFlow">
        <source>«%1» — не сценарий</source>
        <translation>"%1" is no flow</translation>
    </message>
    <message id="acceptNoFlowRemedy">
        <source>сценарии перечисляет korvel-till accept --list</source>
        <translation>korvel-till accept --list tells them</translation>
    </message>
    <message id="acceptNoTransaction">
        <source>сервис не сообщил TransactionID</source>
        <translation>the service told no TransactionID</translation>
    </message>
    <message id="acceptNoUrl">
        <source>не указан адрес сервиса</source>
        <translation>no address of a service is given</translation>
    </message>
    <message id="acceptNoUrlRemedy">
        <source>укажите --url http://… или https://…, или --config с настройками кассы</source>
        <translation>give --url http://… or https://…, or --config with a till's settings</translation>
    </message>
    <message id="acceptNotOffered">
        <source>не предлагается</source>
        <translation>not offered</translation>
    </message>
    <message id="acceptNotReachable">
        <source>%1; проверьте адрес и сеть</source>
        <translation>%1; check address and network</translation>
    </message>
    <message id="acceptNotReached">
        <source>не дошло</source>
        <translation>not reached</translation>
    </message>
    <message id="acceptNothingBooked">
        <source>ничего не проведено</source>
        <translation>nothing was booked</translation>
    </message>
    <message id="acceptPassed">
        <source>выполнено</source>
        <translation>passed</translation>
    </message>
    <message id="acceptPasswordFile">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="acceptPasswordFileRemedy">
        <source>пароль стоит в первой строке файла</source>
        <translation>the password stands in the file's first line</translation>
    </message>
    <message id="acceptRequest">
        <source>запрос</source>
        <translation>request</translation>
    </message>
    <message id="acceptSample">
        <source>%1: образец не читается</source>
        <translation>%1: the sample cannot be read</translation>
    </message>
    <message id="acceptSampleRemedy">
        <source>исправьте файл</source>
        <translation>mend the file</translation>
    </message>
    <message id="acceptSchema">
        <source>%1: схема не читается: %2</source>
        <translation>%1: the schema cannot be read: %2</translation>
    </message>
    <message id="acceptSchemaRemedy">
        <source>исправьте файлы схемы</source>
        <translation>mend the files of the schema</translation>
    </message>
    <message id="acceptStep">
        <source>шаг %1: %2 — такого нет в запросе</source>
        <translation>step %1: the request has no %2</translation>
    </message>
    <message id="acceptStepRemedy">
        <source>исправьте сценарий</source>
        <translation>mend the flow</translation>
    </message>
    <message id="acceptStopped">
        <source>приёмка прервана</source>
        <translation>the acceptance was stopped</translation>
    </message>
    <message id="acceptSummary">
        <source>выполнено: %1, нарушено: %2, не предлагается: %3, не дошло: %4</source>
        <translation>passed: %1, failed: %2, not offered: %3, not reached: %4</translation>
    </message>
    <message id="acceptUrlUser">
        <source>в адресе сервиса стоит пользователь</source>
        <translation>the address of the service names a user</translation>
    </message>
    <message id="acceptUrlUserRemedy">
        <source>укажите --user и --password-file</source>
        <translation>give --user and --password-file</translation>
    </message>
    <message id="bundleForeign">
        <source>%1: это не архив для поддержки; возьмите файл, который записала korvel-till check --bundle</source>
        <translation>%1: this is no archive for support; take the file that korvel-till check --bundle wrote</translation>
    </message>
    <message id="bundleLacks">
        <source>в архиве не хватает: %1</source>
        <translation>the archive lacks: %1</translation>
    </message>
    <message id="bundleNoState">
        <source>%1: нет такой рабочей папки</source>
        <translation>%1: there is no such state folder</translation>
    </message>
    <message id="bundleNotPacked">
        <source>Архив не удаётся составить (%1); освободите память</source>
        <translation>The archive cannot be made (%1); free some memory</translation>
    </message>
    <message id="bundleNotUnpacked">
        <source>%1: архив не читается (%2); возьмите файл, который записала korvel-till check --bundle</source>
        <translation>%1: the archive cannot be read (%2); take the file that korvel-till check --bundle wrote</translation>
    </message>
    <message id="bundleNotWritten">
        <source>%1: архив не удаётся распаковать (%2); освободите место</source>
        <translation>%1: the archive cannot be unpacked (%2); free some space</translation>
    </message>
    <message id="bundleThere">
        <source>файл %1 уже есть</source>
        <translation>there is a file %1 already</translation>
    </message>
    <message id="bundleThereRemedy">
        <source>укажите другое имя</source>
        <translation>give another name</translation>
    </message>
    <message id="bundleTooLarge">
        <source>слишком велик</source>
        <translation>too large</translation>
    </message>
    <message id="bundleWritten">
        <source>Архив для поддержки: %1. Паролей и кодов в нём нет, номера карт и покупки есть</source>
        <translation>Archive for support: %1. It has no passwords and codes, but card numbers and purchases</translation>
    </message>
    <message id="cannotAddCouponToReturn">
        <source>возврат не принимает купоны</source>
        <translation>a return takes no coupons</translation>
    </message>
    <message id="cannotAddCouponTwice">
        <source>купон %1 уже есть в чеке</source>
        <translation>coupon %1 is on the cheque already</translation>
    </message>
    <message id="cannotAddCouponTwiceRemedy">
        <source>в одном чеке купон действует один раз</source>
        <translation>a coupon counts once on a cheque</translation>
    </message>
    <message id="cannotAddToReturn">
        <source>возврат по чеку берёт свои позиции из чека продажи</source>
        <translation>a return of a sale takes its positions from the sale</translation>
    </message>
    <message id="cannotAddToReturnRemedy">
        <source>для других товаров оформите возврат без чека</source>
        <translation>open a return without a sale to take other goods back</translation>
    </message>
    <message id="cannotButClose">
        <source>закройте его</source>
        <translation>close it</translation>
    </message>
    <message id="cannotCalculateReturn">
        <source>возврат не рассчитывается в системе лояльности</source>
        <translation>a return is not calculated</translation>
    </message>
    <message id="cannotChangeBegun">
        <source>касса остановилась, когда регистрировала чек в системе лояльности; чек нельзя изменить</source>
        <translation>the till ended while it registered the cheque with the loyalty service; the cheque cannot be changed</translation>
    </message>
    <message id="cannotChangeCardAfterPoints">
        <source>чек оплачен баллами другой карты</source>
        <translation>the cheque is paid with the points of another card</translation>
    </message>
    <message id="cannotChangeCardAfterPointsRemedy">
        <source>рассчитайте чек заново: баллы вернутся на карту</source>
        <translation>calculate it again, which gives the points back</translation>
    </message>
    <message id="cannotChangeRegistered">
        <source>чек зарегистрирован в системе лояльности, его нельзя изменить</source>
        <translation>the cheque is registered with the loyalty service and cannot be changed</translation>
    </message>
    <message id="cannotCloseEmpty">
        <source>в документе нет позиций</source>
        <translation>the document has no positions</translation>
    </message>
    <message id="cannotCloseEmptyRemedy">
        <source>добавьте позицию или отмените документ</source>
        <translation>add one or cancel the document</translation>
    </message>
    <message id="cannotCloseOrCancel">
        <source>закройте или отмените его</source>
        <translation>close or cancel it</translation>
    </message>
    <message id="cannotClosePartlyPaid">
        <source>чек оплачен не полностью, осталось %1</source>
        <translation>the cheque is partly paid, %1 are left</translation>
    </message>
    <message id="cannotClosePartlyPaidRemedy">
        <source>доплатите наличными или картой</source>
        <translation>pay the rest in cash or by card</translation>
    </message>
    <message id="cannotFindArticle">
        <source>в каталоге нет товара %1</source>
        <translation>the catalogue has no article %1</translation>
    </message>
    <message id="cannotFindArticleRemedy">
        <source>возьмите код из каталога, который указан в Till:catalogue</source>
        <translation>use a code of the catalogue that Till:catalogue names</translation>
    </message>
    <message id="cannotFindPosition">
        <source>в документе нет позиции %1</source>
        <translation>the document has no position %1</translation>
    </message>
    <message id="cannotFindPositionRemedy">
        <source>выберите одну из позиций документа</source>
        <translation>choose one of its positions</translation>
    </message>
    <message id="cannotFindSale">
        <source>нет закрытого чека продажи %1</source>
        <translation>there is no closed sale %1</translation>
    </message>
    <message id="cannotFindSaleRemedy">
        <source>укажите номер чека этой кассы или оформите возврат без чека</source>
        <translation>give the number of a sale of this till, or return without a sale</translation>
    </message>
    <message id="cannotPayMore">
        <source>оплачивать больше нечего</source>
        <translation>nothing is left to be paid</translation>
    </message>
    <message id="cannotPayMoreRemedy">
        <source>закройте чек</source>
        <translation>close the cheque</translation>
    </message>
    <message id="cannotPayOverByCard">
        <source>картой можно оплатить не больше %1</source>
        <translation>a card pays %1 at most</translation>
    </message>
    <message id="cannotPayOverByCardRemedy">
        <source>оплатите картой только остаток</source>
        <translation>let the card pay the rest only</translation>
    </message>
    <message id="cannotPayReturnWithPoints">
        <source>возврат не оплачивается баллами</source>
        <translation>a return is not paid with points</translation>
    </message>
    <message id="cannotReadScript">
        <source>не удаётся прочитать сценарий %1 (%2)</source>
        <translation>the script %1 cannot be read (%2)</translation>
    </message>
    <message id="cannotReadScriptRemedy">
        <source>укажите файл с командами</source>
        <translation>name a file of commands</translation>
    </message>
    <message id="cannotRecognise">
        <source>%1 — не карта, не купон и не товар из каталога</source>
        <translation>%1 is no card, coupon or article of the catalogue</translation>
    </message>
    <message id="cannotRecogniseRemedy">
        <source>проверьте «scan» и штрихкоды в каталоге</source>
        <translation>look at "scan" and the barcodes of the catalogue</translation>
    </message>
    <message id="cannotReturnFirst">
        <source>сначала закройте или отмените возврат</source>
        <translation>close or cancel the return first</translation>
    </message>
    <message id="cannotReturnMore">
        <source>по позиции %2 продано только %1</source>
        <translation>only %1 of position %2 were sold</translation>
    </message>
    <message id="cannotReturnMoreRemedy">
        <source>верните столько же или меньше</source>
        <translation>return that many or fewer</translation>
    </message>
    <message id="cannotWithOpenDocument">
        <source>открыт документ %1</source>
        <translation>document %1 is open</translation>
    </message>
    <message id="cannotWithOpenDocumentRemedy">
        <source>сначала закройте или отмените его</source>
        <translation>close or cancel it first</translation>
    </message>
    <message id="cannotWithoutDocument">
        <source>нет открытого документа</source>
        <translation>no document is open</translation>
    </message>
    <message id="cannotWithoutDocumentRemedy">
        <source>откройте продажу или возврат</source>
        <translation>open a sale or a return</translation>
    </message>
    <message id="cannotWriteTranscript">
        <source>не удаётся записать протокол %1: %2</source>
        <translation>the transcript %1 cannot be written: %2</translation>
    </message>
    <message id="cannotWriteTranscriptRemedy">
        <source>укажите файл в папке, доступной для записи</source>
        <translation>name a file in a folder that can be written</translation>
    </message>
    <message id="catalogueSyntax">
        <source>%1: %2; исправьте строку</source>
        <translation>%1: %2; correct the line</translation>
    </message>
    <message id="catalogueUnreadable">
        <source>%1: не читается: %2; проверьте настройку Till:catalogue</source>
        <translation>%1: cannot be read: %2; see the setting Till:catalogue</translation>
    </message>
    <message id="catalogueWrong">
        <source>%1: %2; исправьте значение</source>
        <translation>%1: %2; correct the value</translation>
    </message>
    <message id="checkAccepted">
        <source>сервис отвечает и не отказывает в авторизации</source>
        <translation>the service answers and does not refuse the authorisation</translation>
    </message>
    <message id="checkAddress">
        <source>проверьте KorvelLoyaltyOnline:url и RestClient:proxy</source>
        <translation>check KorvelLoyaltyOnline:url and RestClient:proxy</translation>
    </message>
    <message id="checkAnswerInvalid">
        <source>ответ не по схеме: %1</source>
        <translation>the answer does not fit the schema: %1</translation>
    </message>
    <message id="checkApiElsewhere">
        <source>команда fault действует на %1, а касса обращается к другому сервису</source>
        <translation>the command fault acts on %1, but the till asks another service</translation>
    </message>
    <message id="checkAreaConfiguration">
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message id="checkAreaMachine">
        <source>Машина</source>
        <translation>Machine</translation>
    </message>
    <message id="checkAreaService">
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message id="checkAskService">
        <source>повторите позже или сообщите службе сервиса</source>
        <translation>try again later, or tell those who run the service</translation>
    </message>
    <message id="checkAsking">
        <source>сервис %1 отвечает…</source>
        <translation>waiting for the service %1…</translation>
    </message>
    <message id="checkAttributeHalf">
        <source>признак не передаётся: нет %1</source>
        <translation>the attribute is not sent: there is no %1</translation>
    </message>
    <message id="checkBalance">
        <source>баланс карты получен, ответ по схеме</source>
        <translation>the card's balance came, the answer fits the schema</translation>
    </message>
    <message id="checkBreakerHalf">
        <source>ничего не меняет без %1</source>
        <translation>changes nothing without %1</translation>
    </message>
    <message id="checkCardRefused">
        <source>сервис отказал карте, код %1: %2</source>
        <translation>the service refuses the card, code %1: %2</translation>
    </message>
    <message id="checkCatalogue">
        <source>товаров в каталоге: %1</source>
        <translation>articles in the catalogue: %1</translation>
    </message>
    <message id="checkCatalogueWrong">
        <source>каталог не читается</source>
        <translation>the catalogue cannot be read</translation>
    </message>
    <message id="checkCertificateEnded">
        <source>сертификат «%1» истёк %2</source>
        <translation>the certificate "%1" ran out on %2</translation>
    </message>
    <message id="checkCertificateEnds">
        <source>сертификат «%1» истекает %2</source>
        <translation>the certificate "%1" runs out on %2</translation>
    </message>
    <message id="checkChoose">
        <source>выберите одно из %1</source>
        <translation>choose one of %1</translation>
    </message>
    <message id="checkClockAhead">
        <source>часы спешат против сервиса на %1 с</source>
        <translation>the clock is %1 s ahead of the service's</translation>
    </message>
    <message id="checkClockBehind">
        <source>часы отстают от сервиса на %1 с</source>
        <translation>the clock is %1 s behind the service's</translation>
    </message>
    <message id="checkClockGood">
        <source>часы сходятся с сервисом, разница %1 с</source>
        <translation>the clock agrees with the service's, difference %1 s</translation>
    </message>
    <message id="checkClockYourself">
        <source>сверьте часы этой машины сами</source>
        <translation>compare this machine's clock yourself</translation>
    </message>
    <message id="checkCodeNeverAsked">
        <source>код не спросят никогда: %1 равно -1</source>
        <translation>a code is never asked: %1 is -1</translation>
    </message>
    <message id="checkConfigMissing">
        <source>%1: нет такого файла; укажите файл настроек через --config</source>
        <translation>%1: there is no such file; name the settings with --config</translation>
    </message>
    <message id="checkConfigUnusable">
        <source>настройки не читаются</source>
        <translation>the settings cannot be read</translation>
    </message>
    <message id="checkConfirm">
        <source>задайте %1=true или уберите предел</source>
        <translation>set %1=true, or take the limit out</translation>
    </message>
    <message id="checkConnected">
        <source>есть связь с %1: имя %2 мс, соединение %3 мс</source>
        <translation>connected to %1: name %2 ms, connection %3 ms</translation>
    </message>
    <message id="checkConnectedTls">
        <source>%1, TLS %2 мс</source>
        <translation>%1, TLS %2 ms</translation>
    </message>
    <message id="checkConvert">
        <source>переведите его в PEM: openssl x509 -in ФАЙЛ -outform pem</source>
        <translation>convert it to PEM: openssl x509 -in FILE -outform pem</translation>
    </message>
    <message id="checkCredentialsHalf">
        <source>нет %1</source>
        <translation>there is no %1</translation>
    </message>
    <message id="checkCredentialsLetters">
        <source>в значении не только латинские буквы; оно передаётся в UTF-8, кодировка системы — %1</source>
        <translation>the value has more than Latin letters; it is sent in UTF-8, the system's encoding is %1</translation>
    </message>
    <message id="checkDefault">
        <source>не задано, действует: %1</source>
        <translation>not set, counts as: %1</translation>
    </message>
    <message id="checkDefaults">
        <source>[%1] по умолчанию: %2</source>
        <translation>[%1] by default: %2</translation>
    </message>
    <message id="checkDelimiterEmpty">
        <source>разделитель пуст: тексты купонов не отделяются от сообщения и не печатаются</source>
        <translation>the delimiter is empty: texts of coupons are not parted from the message, and not printed</translation>
    </message>
    <message id="checkExchangeFailed">
        <source>обмен не удался: %1</source>
        <translation>the exchange failed: %1</translation>
    </message>
    <message id="checkFault">
        <source>сервис не принял запрос: %1</source>
        <translation>the service does not take the request: %1</translation>
    </message>
    <message id="checkFileMissing">
        <source>файла %1 нет или он не читается</source>
        <translation>the file %1 is not there, or cannot be read</translation>
    </message>
    <message id="checkFileUnreadable">
        <source>файл не читается: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message id="checkFixCredentials">
        <source>исправьте KorvelLoyaltyOnline:user и password</source>
        <translation>correct KorvelLoyaltyOnline:user and password</translation>
    </message>
    <message id="checkFixNames">
        <source>проверьте orgName, organization, businessUnit и pos со службой сервиса</source>
        <translation>go through orgName, organization, businessUnit and pos with those who run the service</translation>
    </message>
    <message id="checkFixPath">
        <source>исправьте путь в KorvelLoyaltyOnline:url</source>
        <translation>correct the path in KorvelLoyaltyOnline:url</translation>
    </message>
    <message id="checkFixProxy">
        <source>задайте их в RestClient:proxy: http://имя:пароль@прокси</source>
        <translation>put them into RestClient:proxy: http://name:password@proxy</translation>
    </message>
    <message id="checkFolderMissing">
        <source>папки %1 нет</source>
        <translation>the folder %1 is not there</translation>
    </message>
    <message id="checkForExample">
        <source>напишите, например, %1</source>
        <translation>write, for example, %1</translation>
    </message>
    <message id="checkGiveCard">
        <source>укажите тестовую карту: --card НОМЕР</source>
        <translation>name a test card: --card NUMBER</translation>
    </message>
    <message id="checkGiveRights">
        <source>проверьте его путь и права доступа</source>
        <translation>check its path and its rights</translation>
    </message>
    <message id="checkJoinSections">
        <source>соберите её настройки в одном месте</source>
        <translation>put its settings into one place</translation>
    </message>
    <message id="checkKeepOneStatus">
        <source>оставьте каждый статус в одном списке</source>
        <translation>keep each status in one list</translation>
    </message>
    <message id="checkKeyAlone">
        <source>ключ без сертификата ничего не меняет</source>
        <translation>a key without a certificate changes nothing</translation>
    </message>
    <message id="checkKeyDiffers">
        <source>ключ от другого сертификата</source>
        <translation>the key belongs to another certificate</translation>
    </message>
    <message id="checkKeyMeant">
        <source>возможно, имелся в виду %1</source>
        <translation>was %1 meant?</translation>
    </message>
    <message id="checkKeyMissing">
        <source>нет ключа PEM, который читается без пароля</source>
        <translation>there is no PEM key that can be read without a password</translation>
    </message>
    <message id="checkKeySeeReference">
        <source>уберите его; все ключи описаны в docs/settings.md</source>
        <translation>take it out; docs/settings.md has all keys</translation>
    </message>
    <message id="checkKeyTwice">
        <source>ключ уже задан в строке %1, действует этот</source>
        <translation>the key was given before in line %1, this one counts</translation>
    </message>
    <message id="checkKeyUnknown">
        <source>такого ключа нет, значение ни на что не влияет</source>
        <translation>there is no such key, the value changes nothing</translation>
    </message>
    <message id="checkLatinCredentials">
        <source>убедитесь, что сервис ждёт UTF-8, или возьмите латинские буквы и цифры</source>
        <translation>make sure that the service expects UTF-8, or take Latin letters and digits</translation>
    </message>
    <message id="checkLimitUnused">
        <source>ничего не меняет без %1</source>
        <translation>changes nothing without %1</translation>
    </message>
    <message id="checkLimitsCrossed">
        <source>предупреждение (%1 мин) не наступает раньше тревоги (%2 мин)</source>
        <translation>the warning (%1 min) does not come before the alarm (%2 min)</translation>
    </message>
    <message id="checkLineMalformed">
        <source>строка не читается, столбец %1</source>
        <translation>the line cannot be read, column %1</translation>
    </message>
    <message id="checkLoyaltyOff">
        <source>лояльность на этой кассе выключена: чеки идут без баллов</source>
        <translation>loyalty is switched off at this till: cheques get no points</translation>
    </message>
    <message id="checkLoyaltyOn">
        <source>чтобы включить её, уберите ключ или задайте true</source>
        <translation>to switch it on, take the key out or set it to true</translation>
    </message>
    <message id="checkMakeFolder">
        <source>создайте её или исправьте путь</source>
        <translation>make it, or correct the path</translation>
    </message>
    <message id="checkMakeRoom">
        <source>освободите место: без него касса не сохранит чеки</source>
        <translation>make room: without it the till cannot save cheques</translation>
    </message>
    <message id="checkMaskClose">
        <source>поставьте «}» за именем свойства</source>
        <translation>put a "}" behind the name of the property</translation>
    </message>
    <message id="checkMaskMeant">
        <source>возможно, имелось в виду ${%1}</source>
        <translation>was ${%1} meant?</translation>
    </message>
    <message id="checkMaskOpen">
        <source>в маске не закрыто «${»</source>
        <translation>the mask has a "${" that is not closed</translation>
    </message>
    <message id="checkMaskSeeReference">
        <source>возьмите свойство из docs/settings.md</source>
        <translation>take a property from docs/settings.md</translation>
    </message>
    <message id="checkMaskUnknown">
        <source>в маске ${%1} всегда пусто: такого свойства нет</source>
        <translation>${%1} in the mask is always empty: there is no such property</translation>
    </message>
    <message id="checkMatchKey">
        <source>возьмите ключ, с которым заказан сертификат</source>
        <translation>take the key that the certificate was ordered with</translation>
    </message>
    <message id="checkName">
        <source>проверьте имя в KorvelLoyaltyOnline:url и сервер имён</source>
        <translation>check the name in KorvelLoyaltyOnline:url and the name server</translation>
    </message>
    <message id="checkNameCatalogue">
        <source>задайте Till:catalogue</source>
        <translation>set Till:catalogue</translation>
    </message>
    <message id="checkNameCertificate">
        <source>задайте RestClient:clientCert или уберите ключ</source>
        <translation>set RestClient:clientCert, or take the key out</translation>
    </message>
    <message id="checkNameConfig">
        <source>укажите файл настроек через --config</source>
        <translation>name the settings with --config</translation>
    </message>
    <message id="checkNetwork">
        <source>проверьте сеть и KorvelLoyaltyOnline:timeout</source>
        <translation>check the network and KorvelLoyaltyOnline:timeout</translation>
    </message>
    <message id="checkNoCard">
        <source>запрос баланса не проверен</source>
        <translation>a balance was not asked for</translation>
    </message>
    <message id="checkNoCatalogue">
        <source>каталога нет: касса не знает ни одного товара</source>
        <translation>there is no catalogue: the till knows no article</translation>
    </message>
    <message id="checkNoCertificate">
        <source>в файле %1 нет сертификата PEM</source>
        <translation>the file %1 has no certificate in PEM</translation>
    </message>
    <message id="checkNoConfig">
        <source>файла till.ini нет: действуют значения по умолчанию</source>
        <translation>there is no till.ini: the defaults count</translation>
    </message>
    <message id="checkNoConnection">
        <source>нет связи с %1: %2</source>
        <translation>no connection to %1: %2</translation>
    </message>
    <message id="checkNoDate">
        <source>сервис не сообщает времени, часы не сверены</source>
        <translation>the service does not tell its time, the clocks were not compared</translation>
    </message>
    <message id="checkNotAmong">
        <source>значения «%1» нет, касса с ним не запустится</source>
        <translation>there is no value "%1", the till does not start with it</translation>
    </message>
    <message id="checkNotBoolean">
        <source>«%1» — не true и не false, действует значение по умолчанию</source>
        <translation>"%1" is neither true nor false, the default counts</translation>
    </message>
    <message id="checkNotDatabase">
        <source>не адрес базы данных</source>
        <translation>not an address of a database</translation>
    </message>
    <message id="checkNotInteger">
        <source>«%1» — не целое число, действует значение по умолчанию</source>
        <translation>"%1" is no whole number, the default counts</translation>
    </message>
    <message id="checkNotIntegers">
        <source>«%1» в списке — не целое число</source>
        <translation>"%1" in the list is no whole number</translation>
    </message>
    <message id="checkNotNumber">
        <source>«%1» — не число с точкой, действует значение по умолчанию</source>
        <translation>"%1" is no number with a point, the default counts</translation>
    </message>
    <message id="checkNotSoap">
        <source>ответ — не сообщение сервиса лояльности</source>
        <translation>the answer is no message of a loyalty service</translation>
    </message>
    <message id="checkNotUrl">
        <source>не адрес http или https</source>
        <translation>not an address of http or https</translation>
    </message>
    <message id="checkOtherCard">
        <source>возьмите карту, которую сервис знает</source>
        <translation>take a card that the service knows</translation>
    </message>
    <message id="checkOtherService">
        <source>проверьте, тот ли это адрес и та ли версия сервиса</source>
        <translation>check whether this is the right address, and the right version of the service</translation>
    </message>
    <message id="checkOtherState">
        <source>укажите другую папку в Till:state или --state</source>
        <translation>name another folder with Till:state or --state</translation>
    </message>
    <message id="checkOutOfRange">
        <source>значение «%1» вне допустимых пределов %2</source>
        <translation>the value "%1" is outside the range %2</translation>
    </message>
    <message id="checkOverlaid">
        <source>действует вместо %1:%2</source>
        <translation>counts in place of %1:%2</translation>
    </message>
    <message id="checkPathWrong">
        <source>по этому пути сервиса нет (%1)</source>
        <translation>there is no service at this path (%1)</translation>
    </message>
    <message id="checkPercentageMissing">
        <source>без %1 кассир не видит процента уценки</source>
        <translation>without %1 the cashier does not see the percentage of a markdown</translation>
    </message>
    <message id="checkPlainAuthorisation">
        <source>пароль и данные покупателей идут до %1 открытым текстом</source>
        <translation>the password and the customers' data go to %1 in plain text</translation>
    </message>
    <message id="checkPlugin">
        <source>модуль лояльности %1 подходит этой кассе</source>
        <translation>the loyalty plug-in %1 fits this till</translation>
    </message>
    <message id="checkPluginWrong">
        <source>модуль лояльности не подходит</source>
        <translation>the loyalty plug-in does not fit</translation>
    </message>
    <message id="checkPort">
        <source>проверьте адрес и порт, запущен ли сервис, и сетевой экран</source>
        <translation>check address and port, whether the service runs, and the firewall</translation>
    </message>
    <message id="checkProxyUnauthorised">
        <source>прокси требует пользователя и пароль</source>
        <translation>the proxy wants a user and a password</translation>
    </message>
    <message id="checkPutPercentage">
        <source>поставьте %1 туда, где должен стоять процент</source>
        <translation>put %1 where the percentage is to stand</translation>
    </message>
    <message id="checkRemoveOne">
        <source>уберите лишнюю строку</source>
        <translation>take one of the lines out</translation>
    </message>
    <message id="checkRenew">
        <source>закажите новый сертификат заранее</source>
        <translation>order a new certificate in good time</translation>
    </message>
    <message id="checkRequestRefused">
        <source>сервис не принял запрос (%1): %2</source>
        <translation>the service does not take the request (%1): %2</translation>
    </message>
    <message id="checkRoom">
        <source>на диске папки %1 свободно %2 МиБ</source>
        <translation>the disk of the folder %1 has %2 MiB free</translation>
    </message>
    <message id="checkRunAsOwner">
        <source>выполните проверку от имени пользователя кассы</source>
        <translation>run the check as the till's user</translation>
    </message>
    <message id="checkSameService">
        <source>укажите тот же сервис или уберите ключ</source>
        <translation>name the same service, or take the key out</translation>
    </message>
    <message id="checkSecretReadable">
        <source>секрет стоит в файле %1, который могут читать другие</source>
        <translation>a secret stands in the file %1, which others can read</translation>
    </message>
    <message id="checkSectionMeant">
        <source>возможно, имелась в виду [%1]</source>
        <translation>was [%1] meant?</translation>
    </message>
    <message id="checkSectionSeeReference">
        <source>уберите её; все секции описаны в docs/settings.md</source>
        <translation>take it out; docs/settings.md has all sections</translation>
    </message>
    <message id="checkSectionTwice">
        <source>секция [%1] уже начата в строке %2</source>
        <translation>the section [%1] was begun in line %2 already</translation>
    </message>
    <message id="checkSectionUnknown">
        <source>секцию [%1] никто не читает</source>
        <translation>nothing reads the section [%1]</translation>
    </message>
    <message id="checkServiceSkipped">
        <source>сервис не проверен: --no-service</source>
        <translation>the service was not asked: --no-service</translation>
    </message>
    <message id="checkSetBoth">
        <source>задайте оба значения больше нуля или уберите оба</source>
        <translation>set both above zero, or take both out</translation>
    </message>
    <message id="checkSetClock">
        <source>поставьте часы и включите их сверку (timedatectl): чеки уходят с этим временем</source>
        <translation>set the clock and let it be kept right (timedatectl): cheques go out with its time</translation>
    </message>
    <message id="checkSetCredentials">
        <source>задайте пользователя и пароль или уберите оба</source>
        <translation>set user and password, or take both out</translation>
    </message>
    <message id="checkSetDelimiter">
        <source>задайте разделитель сервиса или уберите ключ</source>
        <translation>set the service's delimiter, or take the key out</translation>
    </message>
    <message id="checkSetKey">
        <source>задайте в RestClient:clientKey файл с ключом без пароля</source>
        <translation>let RestClient:clientKey name a file with the key and no password</translation>
    </message>
    <message id="checkSetLimit">
        <source>задайте %1, 0 спрашивает код всегда, или уберите useConfirmation</source>
        <translation>set %1, where 0 always asks for a code, or take useConfirmation out</translation>
    </message>
    <message id="checkSetPartner">
        <source>задайте %1 в той же секции</source>
        <translation>set %1 in the same section</translation>
    </message>
    <message id="checkSeverityError">
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message id="checkSeverityNote">
        <source>заметка</source>
        <translation>note</translation>
    </message>
    <message id="checkSeverityOk">
        <source>порядок</source>
        <translation>ok</translation>
    </message>
    <message id="checkSeverityWarning">
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message id="checkSlow">
        <source>ускорьте сеть или сервис, или увеличьте KorvelLoyaltyOnline:timeout</source>
        <translation>make network or service faster, or raise KorvelLoyaltyOnline:timeout</translation>
    </message>
    <message id="checkStateForeign">
        <source>папка %1 принадлежит пользователю %2</source>
        <translation>the folder %1 belongs to the user %2</translation>
    </message>
    <message id="checkStateGood">
        <source>папка %1 готова</source>
        <translation>the folder %1 is ready</translation>
    </message>
    <message id="checkStateImpossible">
        <source>папку %1 нельзя создать в %2</source>
        <translation>the folder %1 cannot be made in %2</translation>
    </message>
    <message id="checkStateMissing">
        <source>папки %1 ещё нет, касса создаст её</source>
        <translation>the folder %1 is not there yet, the till will make it</translation>
    </message>
    <message id="checkStateNoFolder">
        <source>%1 — не папка</source>
        <translation>%1 is no folder</translation>
    </message>
    <message id="checkStateReadOnly">
        <source>в папку %1 нельзя писать</source>
        <translation>the folder %1 cannot be written to</translation>
    </message>
    <message id="checkStateReadable">
        <source>в папку %1 могут заглядывать другие: там данные покупателей</source>
        <translation>others can look into the folder %1: it has customers' data</translation>
    </message>
    <message id="checkStateRights">
        <source>дайте пользователю кассы права или измените Till:state</source>
        <translation>give the till's user the rights, or change Till:state</translation>
    </message>
    <message id="checkStateTakeRights">
        <source>chmod 700 %1</source>
        <translation>chmod 700 %1</translation>
    </message>
    <message id="checkStatusesTwice">
        <source>статусы %1 есть и в forbiddenCardStatusesForCustomer: узнает и покупатель</source>
        <translation>the statuses %1 are in forbiddenCardStatusesForCustomer too: the customer is told</translation>
    </message>
    <message id="checkTakeRights">
        <source>chmod 600 %1; пароль лучше держать в отдельном файле: @file:/путь</source>
        <translation>chmod 600 %1; better keep a password in a file of its own: @file:/path</translation>
    </message>
    <message id="checkTemplate">
        <source>шаблон печати %1 в порядке</source>
        <translation>the print template %1 is in order</translation>
    </message>
    <message id="checkTemplateWrong">
        <source>шаблон %1 не печатается</source>
        <translation>the template %1 cannot be printed</translation>
    </message>
    <message id="checkTlsUnused">
        <source>ничего не меняет: адрес сервиса начинается с http://</source>
        <translation>changes nothing: the service's address begins with http://</translation>
    </message>
    <message id="checkTook">
        <source>ответ занял %1 мс из %2 с</source>
        <translation>the answer took %1 ms of %2 s</translation>
    </message>
    <message id="checkTrust">
        <source>проверьте сертификат сервиса, RestClient:caFile и часы этой машины</source>
        <translation>check the service's certificate, RestClient:caFile and this machine's clock</translation>
    </message>
    <message id="checkUnauthorised">
        <source>сервис не принял пользователя и пароль (%1)</source>
        <translation>the service does not accept user and password (%1)</translation>
    </message>
    <message id="checkUnavailable">
        <source>сервис сейчас недоступен (%1)</source>
        <translation>the service is not available now (%1)</translation>
    </message>
    <message id="checkUseHttps">
        <source>укажите в KorvelLoyaltyOnline:url адрес https://</source>
        <translation>let KorvelLoyaltyOnline:url begin with https://</translation>
    </message>
    <message id="checkUserColon">
        <source>в имени двоеточие: сервис примет его остаток за начало пароля</source>
        <translation>the name has a colon: the service takes what follows for the password's beginning</translation>
    </message>
    <message id="checkUserMark">
        <source>знак %2 в имени заменяется паролем</source>
        <translation>%2 in the name is replaced by the password</translation>
    </message>
    <message id="checkUserWithoutColon">
        <source>попросите у сервиса имя без двоеточия</source>
        <translation>ask the service for a name without a colon</translation>
    </message>
    <message id="checkUserWithoutMark">
        <source>попросите у сервиса имя без %2</source>
        <translation>ask the service for a name without %2</translation>
    </message>
    <message id="checkWarnEarlier">
        <source>задайте warnMinutes меньше alarmMinutes</source>
        <translation>set warnMinutes below alarmMinutes</translation>
    </message>
    <message id="checkWorst">
        <source>Итог: %1</source>
        <translation>In all: %1</translation>
    </message>
    <message id="commandLineAccept">
        <source>проверяет, соблюдает ли сервис лояльности протокол; модуль не загружает</source>
        <translation>looks whether a loyalty service keeps to the protocol; loads no plug-in</translation>
    </message>
    <message id="commandLineAcceptArticle">
        <source>товар, известный сервису, и его цена; можно указать несколько раз</source>
        <translation>an article that the service knows, and its price; may be given several times</translation>
    </message>
    <message id="commandLineAcceptCaFile">
        <source>сертификаты PEM, которым доверять вместо системных</source>
        <translation>PEM certificates to trust instead of the system's</translation>
    </message>
    <message id="commandLineAcceptCard">
        <source>тестовая карта</source>
        <translation>the test card</translation>
    </message>
    <message id="commandLineAcceptCode">
        <source>код подтверждения, который всегда сообщают держателю карты</source>
        <translation>the verification code that the card's holder is always told</translation>
    </message>
    <message id="commandLineAcceptCodeCommand">
        <source>печатает код, сообщённый держателю, для KORVEL_CARD и KORVEL_CHEQUE</source>
        <translation>prints the code that the holder was told, for KORVEL_CARD and KORVEL_CHEQUE</translation>
    </message>
    <message id="commandLineAcceptConfig">
        <source>настройки: url, user и password; без него till.ini</source>
        <translation>settings for url, user and password; without it till.ini</translation>
    </message>
    <message id="commandLineAcceptCoupon">
        <source>применимый купон</source>
        <translation>a coupon that is applicable</translation>
    </message>
    <message id="commandLineAcceptList">
        <source>перечисляет сценарии и их правила, ничего не запрашивая</source>
        <translation>tells the flows and their rules, and asks nobody</translation>
    </message>
    <message id="commandLineAcceptOnly">
        <source>этот сценарий; можно указать несколько раз</source>
        <translation>this flow; may be given several times</translation>
    </message>
    <message id="commandLineAcceptOrgName">
        <source>сеть, orgName</source>
        <translation>the chain, orgName</translation>
    </message>
    <message id="commandLineAcceptOrganization">
        <source>организация</source>
        <translation>the company</translation>
    </message>
    <message id="commandLineAcceptPasswordFile">
        <source>пароль в первой строке файла</source>
        <translation>its first line is the password</translation>
    </message>
    <message id="commandLineAcceptPos">
        <source>касса; без неё касса из образцов</source>
        <translation>the till; without it that of the samples</translation>
    </message>
    <message id="commandLineAcceptProtocol">
        <source>папка наподобие protocol/ вместо встроенной</source>
        <translation>a folder like protocol/ instead of what is built in</translation>
    </message>
    <message id="commandLineAcceptShop">
        <source>магазин, BusinessUnit</source>
        <translation>the shop, BusinessUnit</translation>
    </message>
    <message id="commandLineAcceptTimeout">
        <source>предел каждого обмена в секундах; без него 15</source>
        <translation>limit of each exchange in seconds; without it 15</translation>
    </message>
    <message id="commandLineAcceptUnknownCard">
        <source>карта, которой сервис не знает</source>
        <translation>a card that the service does not know</translation>
    </message>
    <message id="commandLineAcceptUrl">
        <source>адрес сервиса; без него адрес из настроек</source>
        <translation>of the service; without it that of the settings</translation>
    </message>
    <message id="commandLineAcceptUser">
        <source>пользователь для авторизации Basic</source>
        <translation>for Basic authorisation</translation>
    </message>
    <message id="commandLineAcceptWrite">
        <source>регистрирует и чеки на тестовую карту и возвращает всё назад</source>
        <translation>registers cheques on the test card too, and takes them back</translation>
    </message>
    <message id="commandLineArguments">
        <source>Аргументы</source>
        <translation>Arguments</translation>
    </message>
    <message id="commandLineAsked">
        <source>номер чека или возврата, либо карты: её последние чеки</source>
        <translation>number of a cheque or return, or of a card for its last cheques</translation>
    </message>
    <message id="commandLineBundle">
        <source>записать один архив для поддержки, без паролей и кодов</source>
        <translation>writes one archive for support, without passwords and codes</translation>
    </message>
    <message id="commandLineCard">
        <source>это номер карты</source>
        <translation>the number is a card's</translation>
    </message>
    <message id="commandLineCheck">
        <source>проверяет настройки, машину и сервис; 0: порядок, 1: предупреждения, 2: ошибки</source>
        <translation>looks at settings, machine and service; 0: good, 1: warnings, 2: errors</translation>
    </message>
    <message id="commandLineCheckCard">
        <source>тестовая карта, баланс которой запросить</source>
        <translation>a test card whose balance is asked for</translation>
    </message>
    <message id="commandLineCheckNoService">
        <source>не обращаться к сервису</source>
        <translation>does not connect to the service</translation>
    </message>
    <message id="commandLineCheque">
        <source>это номер чека</source>
        <translation>the number is a cheque's</translation>
    </message>
    <message id="commandLineCommandWord">
        <source>КОМАНДА</source>
        <translation>COMMAND</translation>
    </message>
    <message id="commandLineCommands">
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message id="commandLineConfig">
        <source>настройки; без него till.ini в этой папке или установленный</source>
        <translation>settings; without it till.ini here, or the installed one</translation>
    </message>
    <message id="commandLineExcludes">
        <source>без</source>
        <translation>not with</translation>
    </message>
    <message id="commandLineExplain">
        <source>рассказывает, где баллы чека или карты; ничего не меняет, модуля не загружает</source>
        <translation>tells where the points of a cheque or a card are; changes nothing, loads no plug-in</translation>
    </message>
    <message id="commandLineFromBundle">
        <source>архив для поддержки вместо рабочей папки</source>
        <translation>an archive for support instead of the state folder</translation>
    </message>
    <message id="commandLineHelp">
        <source>выводит эту справку и завершает работу</source>
        <translation>prints this help and ends</translation>
    </message>
    <message id="commandLineId">
        <source>только документ, метка которого начинается так</source>
        <translation>only the document whose correlation id begins so</translation>
    </message>
    <message id="commandLineJson">
        <source>для программ: JSON вместо текста</source>
        <translation>for programs: JSON instead of text</translation>
    </message>
    <message id="commandLineNoService">
        <source>не спрашивать систему лояльности</source>
        <translation>asks the loyalty service nothing</translation>
    </message>
    <message id="commandLineOptions">
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message id="commandLineOptionsWord">
        <source>ПАРАМЕТРЫ</source>
        <translation>OPTIONS</translation>
    </message>
    <message id="commandLinePlugin">
        <source>модуль лояльности; без него установленный с программой</source>
        <translation>the plug-in; without it the one installed with the program</translation>
    </message>
    <message id="commandLineQueue">
        <source>следит за исходящей очередью, в том числе при работающей кассе; модуль не загружает</source>
        <translation>looks after the outgoing queue, also while the till is running; loads no plug-in</translation>
    </message>
    <message id="commandLineQueueDeliver">
        <source>отправляет сейчас всё, что ждёт; 0: доставлено всё, 1: не всё</source>
        <translation>sends everything that waits now; 0: all of it was delivered, 1: not all</translation>
    </message>
    <message id="commandLineQueueExport">
        <source>переносит недоставленное в файл, для другой машины</source>
        <translation>moves what is not delivered to a file, for another machine</translation>
    </message>
    <message id="commandLineQueueExportFile">
        <source>сюда попадут сообщения, без логина и пароля</source>
        <translation>gets the messages, without credentials</translation>
    </message>
    <message id="commandLineQueueId">
        <source>номер сообщения или его начало</source>
        <translation>id of the message, or its beginning</translation>
    </message>
    <message id="commandLineQueueIds">
        <source>номера сообщений или их начала</source>
        <translation>ids of messages, or their beginnings</translation>
    </message>
    <message id="commandLineQueueImport">
        <source>принимает сообщения из такого файла</source>
        <translation>takes the messages of such a file</translation>
    </message>
    <message id="commandLineQueueImportFile">
        <source>записан командой export</source>
        <translation>was written by export</translation>
    </message>
    <message id="commandLineQueueList">
        <source>что не доставлено, в порядке постановки в очередь</source>
        <translation>what is not delivered, in the order of enqueueing</translation>
    </message>
    <message id="commandLineQueueListAll">
        <source>доставленные сообщения тоже</source>
        <translation>the delivered messages too</translation>
    </message>
    <message id="commandLineQueueListStates">
        <source>только сообщения в этих состояниях: pending, sending, delivered, refused, parked</source>
        <translation>only messages of these states: pending, sending, delivered, refused, parked</translation>
    </message>
    <message id="commandLineQueueMeantAll">
        <source>все сообщения, для которых это возможно, вместо номеров</source>
        <translation>every message that can be changed so, instead of ids</translation>
    </message>
    <message id="commandLineQueueMetrics">
        <source>те же показатели текстом OpenMetrics</source>
        <translation>the same figures as OpenMetrics text</translation>
    </message>
    <message id="commandLineQueuePlain">
        <source>с логином, паролем и номерами карт</source>
        <translation>credentials and card numbers too</translation>
    </message>
    <message id="commandLineQueueReauthorise">
        <source>даёт недоставленному логин и пароль из настроек</source>
        <translation>gives what is not delivered the user and password of the settings</translation>
    </message>
    <message id="commandLineQueueRetry">
        <source>разрешает отправить сообщения при первой возможности</source>
        <translation>lets messages be sent as soon as possible</translation>
    </message>
    <message id="commandLineQueueRetryStates">
        <source>все сообщения в этих состояниях вместо номеров: pending, refused, parked</source>
        <translation>every message of these states, instead of ids: pending, refused, parked</translation>
    </message>
    <message id="commandLineQueueSetAside">
        <source>откладывает сообщения, пока человек не вернёт их командой retry</source>
        <translation>parks messages until a person retries them</translation>
    </message>
    <message id="commandLineQueueSetAsideStates">
        <source>все сообщения в этих состояниях вместо номеров: pending, refused</source>
        <translation>every message of these states, instead of ids: pending, refused</translation>
    </message>
    <message id="commandLineQueueShow">
        <source>одно сообщение со всем, что о нём хранится</source>
        <translation>one message with everything that is kept of it</translation>
    </message>
    <message id="commandLineQueueState">
        <source>папка состояния кассы; без него Till:state</source>
        <translation>the till's state folder; without it Till:state</translation>
    </message>
    <message id="commandLineQueueStatus">
        <source>показатели; код завершения 0: порядок, 1: предупреждение, 2: тревога</source>
        <translation>figures; exit status 0: good, 1: warning, 2: alarm</translation>
    </message>
    <message id="commandLineQueueWatch">
        <source>постоянно отправляет всё, чему пришёл срок: служба доставки</source>
        <translation>sends what is due, all the time: the delivery service</translation>
    </message>
    <message id="commandLineQueueWatchOnce">
        <source>отправляет то, чему пришёл срок, и завершает работу</source>
        <translation>sends what is due now, and ends</translation>
    </message>
    <message id="commandLineRun">
        <source>продаёт по сценарию или по командам с клавиатуры</source>
        <translation>sells by a script or at a prompt</translation>
    </message>
    <message id="commandLineScript">
        <source>команды; без него стандартный ввод</source>
        <translation>commands; without it standard input</translation>
    </message>
    <message id="commandLineTill">
        <source>Касса, которая продаёт с модулем лояльности.</source>
        <translation>A till that sells cheques with the loyalty plug-in.</translation>
    </message>
    <message id="commandLineTillState">
        <source>документы, очередь, журналы и чеки</source>
        <translation>documents, queue, journal, receipts and log</translation>
    </message>
    <message id="commandLineTranscript">
        <source>сюда пишется по объекту JSON на команду; -: стандартный вывод</source>
        <translation>one JSON object per command goes there; -: standard output</translation>
    </message>
    <message id="commandLineVersion">
        <source>выводит версию программы и завершает работу</source>
        <translation>prints the version of the program and ends</translation>
    </message>
    <message id="commandLineWindow">
        <source>открывает окно кассира</source>
        <translation>opens the cashier's window</translation>
    </message>
    <message id="commandLineWindowProgram">
        <source>Окно кассира.</source>
        <translation>The cashier's window of the till.</translation>
    </message>
    <message id="commandLineWord">
        <source>Вызов</source>
        <translation>Usage</translation>
    </message>
    <message id="configColonInSection">
        <source>«:» в имени секции; выберите имя без неё</source>
        <translation>":" in a section's name; choose a name without it</translation>
    </message>
    <message id="configEqualsMissing">
        <source>не хватает «=»; напишите «ключ = значение» или поставьте «#» перед комментарием</source>
        <translation>"=" is missing; write "key = value", or "#" before a comment</translation>
    </message>
    <message id="configKeyMissing">
        <source>у настройки нет ключа; напишите его перед «=»</source>
        <translation>the setting has no key; write one before "="</translation>
    </message>
    <message id="configKeyRepeated">
        <source>%1:%2: ключ %3: уже задан в строке %4, действует этот</source>
        <translation>%1:%2: key %3: given before in line %4, this one counts</translation>
    </message>
    <message id="configLineNotUtf8">
        <source>строка не в кодировке UTF-8; сохраните файл в UTF-8</source>
        <translation>the line is not in UTF-8; save the file as UTF-8</translation>
    </message>
    <message id="configMalformedBoolean">
        <source>ожидалось true или false, действует значение по умолчанию</source>
        <translation>expected true or false, using the default</translation>
    </message>
    <message id="configMalformedInteger">
        <source>ожидалось целое число, действует значение по умолчанию</source>
        <translation>expected a whole number, using the default</translation>
    </message>
    <message id="configMalformedItem">
        <source>ожидались целые числа через запятую, «%1» пропущено</source>
        <translation>expected whole numbers with commas between, leaving out "%1"</translation>
    </message>
    <message id="configMalformedNumber">
        <source>ожидалось число, действует значение по умолчанию</source>
        <translation>expected a number, using the default</translation>
    </message>
    <message id="configNotUtf8">
        <source>%1: файл не в кодировке UTF-8; сохраните его в UTF-8</source>
        <translation>%1: the file is not in UTF-8; save it as UTF-8</translation>
    </message>
    <message id="configOpenSection">
        <source>не хватает «]»; закройте ею имя секции</source>
        <translation>"]" is missing; close the section's name with it</translation>
    </message>
    <message id="configSectionMissing">
        <source>настройка перед первой секцией; поставьте над ней «[секция]»</source>
        <translation>a setting before the first section; put a "[section]" above it</translation>
    </message>
    <message id="configSectionWithoutName">
        <source>у секции нет имени; напишите его между «[» и «]»</source>
        <translation>the section has no name; write one between "[" and "]"</translation>
    </message>
    <message id="configTextBehindSection">
        <source>текст после «]»; комментарии и настройки пишите в отдельных строках</source>
        <translation>text behind "]"; put comments and settings on their own lines</translation>
    </message>
    <message id="configTooLong">
        <source>%1: в файле больше %2 МиБ, это не настройки; проверьте его путь</source>
        <translation>%1: the file holds more than %2 MiB, which are no settings; check its path</translation>
    </message>
    <message id="configUnreadable">
        <source>%1: файл не читается: %2; проверьте его путь и права доступа</source>
        <translation>%1: the file cannot be read: %2; check its path and its permissions</translation>
    </message>
    <message id="configWarning">
        <source>%1ключ %2: %3</source>
        <translation>%1key %2: %3</translation>
    </message>
    <message id="consoleAnswers">
        <source>Кассира спрашивают: %1, он отвечает: %2</source>
        <translation>The cashier is asked: %1 and answers: %2</translation>
    </message>
    <message id="consoleBalance">
        <source>, баланс: %1 (баллы)</source>
        <translation>, balance %1 points</translation>
    </message>
    <message id="consoleCancelled">
        <source>отменён</source>
        <translation>cancelled</translation>
    </message>
    <message id="consoleCard">
        <source>Карта %1</source>
        <translation>Card %1</translation>
    </message>
    <message id="consoleClosed">
        <source>закрыт</source>
        <translation>closed</translation>
    </message>
    <message id="consoleCorrection">
        <source>коррекция</source>
        <translation>correction</translation>
    </message>
    <message id="consoleCoupon">
        <source>Купон %1</source>
        <translation>Coupon %1</translation>
    </message>
    <message id="consoleDiscount">
        <source>, скидка %1</source>
        <translation>, discount %1</translation>
    </message>
    <message id="consoleDocument">
        <source>Документ %1 (%2): %3</source>
        <translation>Document %1 (%2) is %3</translation>
    </message>
    <message id="consoleEnqueued">
        <source>Чек в очереди отправки, на диске.</source>
        <translation>The cheque is in the outgoing queue, on disk.</translation>
    </message>
    <message id="consoleForCashier">
        <source>Кассиру: %1</source>
        <translation>For the cashier: %1</translation>
    </message>
    <message id="consoleForCustomer">
        <source>Покупателю: %1</source>
        <translation>For the customer: %1</translation>
    </message>
    <message id="consoleFormPrompt">
        <source>%1 (пусто: %2): </source>
        <translation>%1 (empty: %2): </translation>
    </message>
    <message id="consoleNoDocument">
        <source>Нет открытого документа.</source>
        <translation>No document is open.</translation>
    </message>
    <message id="consoleOpen">
        <source>открыт</source>
        <translation>open</translation>
    </message>
    <message id="consolePaid">
        <source>Оплачено (%1): %2</source>
        <translation>Paid by %1: %2</translation>
    </message>
    <message id="consolePaidWithPoints">
        <source>Оплачено баллами: %1, можно потратить: %2</source>
        <translation>Paid with points: %1, can be spent: %2</translation>
    </message>
    <message id="consolePoints">
        <source>, баллы %1</source>
        <translation>, points %1</translation>
    </message>
    <message id="consolePointsAvailable">
        <source>Можно потратить баллов: %1</source>
        <translation>Points that can be spent: %1</translation>
    </message>
    <message id="consolePointsBack">
        <source>Будет возвращено баллов: %1</source>
        <translation>Points to be given back: %1</translation>
    </message>
    <message id="consolePrompt">
        <source>касса&gt; </source>
        <translation>till&gt; </translation>
    </message>
    <message id="consolePromptWithoutLoyalty">
        <source>касса без лояльности&gt; </source>
        <translation>till without loyalty&gt; </translation>
    </message>
    <message id="consoleReads">
        <source>Кассир читает: %1</source>
        <translation>The cashier reads: %1</translation>
    </message>
    <message id="consoleRefused">
        <source>Отказ: «%1»</source>
        <translation>Refused: «%1»</translation>
    </message>
    <message id="consoleRegistered">
        <source>Зарегистрирован в системе лояльности; начислено баллов: %1, баланс: %2</source>
        <translation>Registered with the loyalty service; points earned: %1, balance: %2</translation>
    </message>
    <message id="consoleReturn">
        <source>возврат без чека</source>
        <translation>return without a sale</translation>
    </message>
    <message id="consoleReturnOfSale">
        <source>возврат по чеку %1</source>
        <translation>return of sale %1</translation>
    </message>
    <message id="consoleSale">
        <source>продажа</source>
        <translation>sale</translation>
    </message>
    <message id="consoleServiceAsked">
        <source>Обращение к системе лояльности.</source>
        <translation>The loyalty service is asked.</translation>
    </message>
    <message id="consoleStopped">
        <source>Модуль лояльности остановил операцию.</source>
        <translation>The plug-in stopped it.</translation>
    </message>
    <message id="consoleSum">
        <source>Сумма %1%2. %3</source>
        <translation>Sum %1%2. %3</translation>
    </message>
    <message id="consoleToPay">
        <source>К оплате %1</source>
        <translation>To pay %1</translation>
    </message>
    <message id="consoleToPayBack">
        <source>К возврату %1</source>
        <translation>To pay back %1</translation>
    </message>
    <message id="dialogChoiceCancel">
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message id="dialogChoiceOk">
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message id="documentDamaged">
        <source>%1: повреждён в байте %2: %3; %4</source>
        <translation>%1: damaged at byte %2: %3; %4</translation>
    </message>
    <message id="documentNotSaved">
        <source>Не удалось сохранить документ: %1</source>
        <translation>The document could not be saved: %1</translation>
    </message>
    <message id="documentNumberTaken">
        <source>%1: там другой документ с этим номером; отмените открытый</source>
        <translation>%1: holds another document of this number; cancel the open one</translation>
    </message>
    <message id="documentNumberUnreadable">
        <source>%1: не читается наибольший номер документа; восстановите файл или удалите его, чтобы считать дальше по имеющимся документам</source>
        <translation>%1: the highest document number cannot be read; restore the file, or remove it to count on from the documents that are there</translation>
    </message>
    <message id="documentNumberWrong">
        <source>%1: «%2» — не номер документа; номер состоит из букв и цифр</source>
        <translation>%1: "%2" is no document number; letters and digits are</translation>
    </message>
    <message id="documentRestoreRemedy">
        <source>восстановите файл из копии или уберите его</source>
        <translation>restore the file from a copy, or move it away</translation>
    </message>
    <message id="documentTypeNotKept">
        <source>значения типа %1 нельзя хранить в документе</source>
        <translation>values of the type %1 cannot be kept in a document</translation>
    </message>
    <message id="explainArchiveWithoutQueue">
        <source>В архиве нет сообщений очереди</source>
        <translation>The archive has no messages of the queue</translation>
    </message>
    <message id="explainAttempt">
        <source>Попытка %1 отправить сообщение не удалась: %2</source>
        <translation>Attempt %1 to send the message failed: %2</translation>
    </message>
    <message id="explainAvailable">
        <source>можно списать %1</source>
        <translation>can be spent %1</translation>
    </message>
    <message id="explainBalance">
        <source>на карте %1</source>
        <translation>on the card %1</translation>
    </message>
    <message id="explainBalanceAgreed">
        <source>Система лояльности узнала карту %1</source>
        <translation>The loyalty service knows the card %1</translation>
    </message>
    <message id="explainBalanceNow">
        <source>Система лояльности сейчас</source>
        <translation>The loyalty service now</translation>
    </message>
    <message id="explainBalanceRefused">
        <source>Система лояльности не приняла карту %1</source>
        <translation>The loyalty service did not accept the card %1</translation>
    </message>
    <message id="explainBalanceUnanswered">
        <source>На вопрос о карте %1 система лояльности не ответила</source>
        <translation>The loyalty service did not answer the question about the card %1</translation>
    </message>
    <message id="explainBooked">
        <source>проведены в системе лояльности</source>
        <translation>booked by the loyalty service</translation>
    </message>
    <message id="explainCalculateAgreed">
        <source>Система лояльности рассчитала чек; этим ещё ничего не проведено</source>
        <translation>The loyalty service calculated the cheque; that books nothing yet</translation>
    </message>
    <message id="explainCalculateRefused">
        <source>Система лояльности отказалась рассчитать чек</source>
        <translation>The loyalty service refused to calculate the cheque</translation>
    </message>
    <message id="explainCalculateUnanswered">
        <source>На запрос расчёта система лояльности не ответила; проведено ничего не было</source>
        <translation>The loyalty service did not answer the request to calculate; nothing was booked</translation>
    </message>
    <message id="explainCalculateWithCode">
        <source>Система лояльности рассчитала чек и выслала покупателю код подтверждения</source>
        <translation>The loyalty service calculated the cheque and sent the customer a verification code</translation>
    </message>
    <message id="explainCancelled">
        <source>Документ отменён на кассе</source>
        <translation>The document was cancelled at the till</translation>
    </message>
    <message id="explainClosed">
        <source>Документ закрыт и напечатан</source>
        <translation>The document was closed and printed</translation>
    </message>
    <message id="explainDelivered">
        <source>Сообщение доставлено: система лояльности провела документ</source>
        <translation>The message was delivered: the loyalty service booked the document</translation>
    </message>
    <message id="explainEarned">
        <source>начислено %1</source>
        <translation>earned %1</translation>
    </message>
    <message id="explainEnqueued">
        <source>Документ записан в очередь отправки, сообщение %1</source>
        <translation>The document was put into the outgoing queue, message %1</translation>
    </message>
    <message id="explainForeignAnswer">
        <source>ответил кто-то другой</source>
        <translation>somebody else answered</translation>
    </message>
    <message id="explainFromDocument">
        <source>документ</source>
        <translation>document</translation>
    </message>
    <message id="explainFromJournal">
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message id="explainFromLog">
        <source>лог</source>
        <translation>log</translation>
    </message>
    <message id="explainFromQueue">
        <source>очередь</source>
        <translation>queue</translation>
    </message>
    <message id="explainFromService">
        <source>система</source>
        <translation>service</translation>
    </message>
    <message id="explainGivenBack">
        <source>возвращено списанных %1</source>
        <translation>spent points given back %1</translation>
    </message>
    <message id="explainHeading">
        <source>%1, %2 (метка %3)</source>
        <translation>%1, %2 (correlation id %3)</translation>
    </message>
    <message id="explainHeadingCard">
        <source>карта %1</source>
        <translation>card %1</translation>
    </message>
    <message id="explainHeadingNoCard">
        <source>без карты</source>
        <translation>without a card</translation>
    </message>
    <message id="explainHeadingReturn">
        <source>Возврат %1</source>
        <translation>Return %1</translation>
    </message>
    <message id="explainHeadingReturnOf">
        <source>Возврат %1 по чеку %2</source>
        <translation>Return %1 of cheque %2</translation>
    </message>
    <message id="explainHeadingSale">
        <source>Чек %1</source>
        <translation>Cheque %1</translation>
    </message>
    <message id="explainIsParked">
        <source>отложены в очереди до решения человека</source>
        <translation>parked in the queue until a person decides</translation>
    </message>
    <message id="explainJournalEndsTorn">
        <source>Последняя строка журнала не дописана: касса как раз пишет её, или питание пропало</source>
        <translation>The last line of the journal is not complete: the till is writing it just now, or the power was cut</translation>
    </message>
    <message id="explainJournalTorn">
        <source>Повреждённых строк журнала пропущено: %1; в рассказе может чего-то не хватать</source>
        <translation>Damaged lines of the journal passed over: %1; the story may lack something</translation>
    </message>
    <message id="explainLastOfCard">
        <source>Карта %1: последние чеки и возвраты, всего их больше</source>
        <translation>Card %1: the last cheques and returns, there are more of them</translation>
    </message>
    <message id="explainLogged">
        <source>Журнал программы: %1</source>
        <translation>The program logged: %1</translation>
    </message>
    <message id="explainMessageRefused">
        <source>Система лояльности отказалась принять сообщение: %1</source>
        <translation>The loyalty service refused the message: %1</translation>
    </message>
    <message id="explainMoved">
        <source>Сообщение перенесено в файл %1 для другой машины</source>
        <translation>The message was moved to the file %1 for another machine</translation>
    </message>
    <message id="explainNeverEarned">
        <source>их не было: некому начислять</source>
        <translation>there were none: nobody could get any</translation>
    </message>
    <message id="explainNext">
        <source>Что делать: %1</source>
        <translation>What to do: %1</translation>
    </message>
    <message id="explainNextAskService">
        <source>Спросите владельца системы лояльности, проведён ли документ с этим номером и временем; до ответа ничего не начисляйте вручную</source>
        <translation>Ask who runs the loyalty service whether it has booked a document of this number and time; credit nothing by hand before the answer</translation>
    </message>
    <message id="explainNextClose">
        <source>Закройте документ на кассе: проведённый раньше второй раз не считается</source>
        <translation>Close the document at the till: what was booked before does not count twice</translation>
    </message>
    <message id="explainNextDeliver">
        <source>Сообщение уйдёт само; чтобы отправить его сейчас: korvel-till queue deliver</source>
        <translation>The message goes out by itself; to send it now: korvel-till queue deliver</translation>
    </message>
    <message id="explainNextForeign">
        <source>Проверьте KorvelLoyaltyOnline:url и то, что стоит между кассой и системой лояльности; проведён ли документ, знает её владелец</source>
        <translation>Check KorvelLoyaltyOnline:url and what stands between the till and the loyalty service; whether the document is booked, who runs the service knows</translation>
    </message>
    <message id="explainNextMoved">
        <source>Посмотрите korvel-till queue list там, где файл принят; если нигде, примените к нему здесь korvel-till queue import</source>
        <translation>Look at korvel-till queue list where the file was imported; if nowhere, import it here with korvel-till queue import</translation>
    </message>
    <message id="explainNextNoCard">
        <source>На кассе ничего сделать нельзя: чек продан без карты. Начислить баллы за него может только владелец системы лояльности</source>
        <translation>Nothing can be done at the till: the cheque was sold without a card. Only who runs the loyalty service can credit points for it</translation>
    </message>
    <message id="explainNextNothing">
        <source>Ничего делать не нужно</source>
        <translation>Nothing needs to be done</translation>
    </message>
    <message id="explainNextOpen">
        <source>Закройте документ на кассе</source>
        <translation>Close the document at the till</translation>
    </message>
    <message id="explainNextParked">
        <source>Прочитайте сообщение: korvel-till queue show %1. Отправить снова: korvel-till queue retry %1</source>
        <translation>Read the message: korvel-till queue show %1. To send it again: korvel-till queue retry %1</translation>
    </message>
    <message id="explainNextQueueUnseen">
        <source>Сделайте очередь доступной (korvel-till queue status) и спросите ещё раз</source>
        <translation>Make the queue available (korvel-till queue status) and ask again</translation>
    </message>
    <message id="explainNextReauthorise">
        <source>Исправьте имя и пароль в настройках и выполните korvel-till queue reauthorise</source>
        <translation>Correct user and password in the settings, then run korvel-till queue reauthorise</translation>
    </message>
    <message id="explainNextRefused">
        <source>Прочитайте ответ: korvel-till queue show %1. Когда причину устранят в системе лояльности: korvel-till queue retry %1</source>
        <translation>Read the answer: korvel-till queue show %1. When the cause is remedied at the loyalty service: korvel-till queue retry %1</translation>
    </message>
    <message id="explainNextRefusedOpen">
        <source>Устраните причину и закройте документ ещё раз, или отмените его</source>
        <translation>Remedy the cause and close the document again, or cancel it</translation>
    </message>
    <message id="explainNoCard">
        <source>карта %1 не найдена</source>
        <translation>the card %1 was not found</translation>
    </message>
    <message id="explainNoCheque">
        <source>чек %1 не найден</source>
        <translation>the cheque %1 was not found</translation>
    </message>
    <message id="explainNoError">
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message id="explainNothing">
        <source>нет ни чека, ни карты %1</source>
        <translation>there is neither a cheque nor a card %1</translation>
    </message>
    <message id="explainOfCard">
        <source>Карта %1: чеки и возвраты этой кассы</source>
        <translation>Card %1: cheques and returns of this till</translation>
    </message>
    <message id="explainOffline">
        <source>Чек закончен без связи с системой лояльности</source>
        <translation>The cheque was finished without a connection to the loyalty service</translation>
    </message>
    <message id="explainOpen">
        <source>ещё не проведены: документ открыт</source>
        <translation>not booked yet: the document is open</translation>
    </message>
    <message id="explainParked">
        <source>Сообщение отложено до решения человека</source>
        <translation>The message is parked until a person decides</translation>
    </message>
    <message id="explainRefused">
        <source>не приняты системой лояльности</source>
        <translation>not accepted by the loyalty service</translation>
    </message>
    <message id="explainRegisterAgreed">
        <source>Система лояльности провела чек под номером операции %1</source>
        <translation>The loyalty service booked the cheque as transaction %1</translation>
    </message>
    <message id="explainRegisterRefused">
        <source>Система лояльности отказалась провести чек</source>
        <translation>The loyalty service refused to book the cheque</translation>
    </message>
    <message id="explainRegisterUnanswered">
        <source>На запрос провести чек ответа нет: может быть, он проведён, а может быть, и нет</source>
        <translation>There was no answer to the request to book the cheque: perhaps it is booked, perhaps not</translation>
    </message>
    <message id="explainReturnAgreed">
        <source>Система лояльности провела возврат</source>
        <translation>The loyalty service booked the return</translation>
    </message>
    <message id="explainReturnCode">
        <source>код %1, %2</source>
        <translation>code %1, %2</translation>
    </message>
    <message id="explainReturnOpened">
        <source>Открыт возврат %1</source>
        <translation>Return %1 was opened</translation>
    </message>
    <message id="explainReturnRefused">
        <source>Система лояльности отказалась провести возврат</source>
        <translation>The loyalty service refused to book the return</translation>
    </message>
    <message id="explainReturnUnanswered">
        <source>На запрос провести возврат ответа нет: может быть, он проведён, а может быть, и нет</source>
        <translation>There was no answer to the request to book the return: perhaps it is booked, perhaps not</translation>
    </message>
    <message id="explainReturnedBy">
        <source>По чеку закрыт возврат %1</source>
        <translation>Return %1 of this cheque was closed</translation>
    </message>
    <message id="explainRollbackAgreed">
        <source>Система лояльности отменила проведённый чек: всё как до него</source>
        <translation>The loyalty service took the booking back: everything is as before it</translation>
    </message>
    <message id="explainRollbackRefused">
        <source>Система лояльности отказалась отменить проведённый чек</source>
        <translation>The loyalty service refused to take the booking back</translation>
    </message>
    <message id="explainRollbackUnanswered">
        <source>На запрос отменить проведённый чек ответа нет: может быть, он отменён, а может быть, и нет</source>
        <translation>There was no answer to the request to take the booking back: perhaps it is taken back, perhaps not</translation>
    </message>
    <message id="explainSaleOpened">
        <source>Открыт чек %1</source>
        <translation>Cheque %1 was opened</translation>
    </message>
    <message id="explainSameNumber">
        <source>Номер %1 был у нескольких документов; один из них покажет --id с началом его метки</source>
        <translation>Several documents had the number %1; --id with the beginning of a correlation id shows one of them</translation>
    </message>
    <message id="explainSearched">
        <source>%1; просмотрены %2</source>
        <translation>%1; looked through %2</translation>
    </message>
    <message id="explainSending">
        <source>Сообщение как раз отправляется</source>
        <translation>The message is being sent just now</translation>
    </message>
    <message id="explainServiceError">
        <source>Ошибка системы лояльности: %1</source>
        <translation>Error of the loyalty service: %1</translation>
    </message>
    <message id="explainShownToCashier">
        <source>Кассир прочитал: «%1»</source>
        <translation>The cashier read: "%1"</translation>
    </message>
    <message id="explainSpent">
        <source>списано %1</source>
        <translation>spent %1</translation>
    </message>
    <message id="explainSum">
        <source>сумма %1</source>
        <translation>sum %1</translation>
    </message>
    <message id="explainTakenBack">
        <source>снято начисленных %1</source>
        <translation>earned points taken back %1</translation>
    </message>
    <message id="explainToSpend">
        <source>будет списано %1</source>
        <translation>to be spent %1</translation>
    </message>
    <message id="explainUnclear">
        <source>«%1» — и номер чека, и номер карты</source>
        <translation>"%1" is both a cheque's number and a card's</translation>
    </message>
    <message id="explainUnclearRemedy">
        <source>добавьте --cheque или --card</source>
        <translation>add --cheque or --card</translation>
    </message>
    <message id="explainUnknown">
        <source>неизвестно</source>
        <translation>unknown</translation>
    </message>
    <message id="explainUnknownAgreed">
        <source>Система лояльности ответила согласием</source>
        <translation>The loyalty service agreed</translation>
    </message>
    <message id="explainUnknownRefused">
        <source>Система лояльности ответила отказом</source>
        <translation>The loyalty service refused</translation>
    </message>
    <message id="explainUnknownUnanswered">
        <source>Система лояльности не ответила</source>
        <translation>The loyalty service did not answer</translation>
    </message>
    <message id="explainUnreadable">
        <source>%1: не читается (%2); запустите программу от имени пользователя кассы</source>
        <translation>%1: cannot be read (%2); run the program as the till's user</translation>
    </message>
    <message id="explainWaiting">
        <source>ждут в очереди отправки</source>
        <translation>waiting in the outgoing queue</translation>
    </message>
    <message id="explainWhere">
        <source>Баллы: %1</source>
        <translation>Points: %1</translation>
    </message>
    <message id="explainWhy">
        <source>Почему: %1</source>
        <translation>Why: %1</translation>
    </message>
    <message id="explainWhyBegun">
        <source>Касса остановилась или не получила ответа, когда документ проводился; он ещё открыт</source>
        <translation>The till was stopped, or got no answer, while the document was being booked; it is still open</translation>
    </message>
    <message id="explainWhyBooked">
        <source>Система лояльности провела документ сразу, при закрытии</source>
        <translation>The loyalty service booked the document at once, when it was closed</translation>
    </message>
    <message id="explainWhyBookedOpen">
        <source>Система лояльности провела чек, но на кассе он ещё не закрыт</source>
        <translation>The loyalty service has booked the cheque, but it is not closed at the till yet</translation>
    </message>
    <message id="explainWhyBookedReturned">
        <source>Система лояльности провела чек сразу; позже по нему закрыты возвраты: %1</source>
        <translation>The loyalty service booked the cheque at once; returns of it that were closed later: %1</translation>
    </message>
    <message id="explainWhyCancelled">
        <source>Документ отменён на кассе до проведения: обещанное при расчёте не списано и не начислено</source>
        <translation>The document was cancelled at the till before it was booked: what the calculation promised was neither spent nor earned</translation>
    </message>
    <message id="explainWhyCancelledUnknown">
        <source>Чек отменён на кассе, но на запрос провести его ответа не было или отмена его не подтверждена</source>
        <translation>The cheque was cancelled at the till, but the request to book it had no answer, or taking it back was not confirmed</translation>
    </message>
    <message id="explainWhyCardRefused">
        <source>Карту %1 система лояльности не приняла, и документ остался без карты</source>
        <translation>The loyalty service did not accept the card %1, and the document stayed without a card</translation>
    </message>
    <message id="explainWhyDelivered">
        <source>Документ закрыт без связи, ждал в очереди и доставлен: система лояльности провела его</source>
        <translation>The document was closed without a connection, waited in the queue and was delivered: the loyalty service booked it</translation>
    </message>
    <message id="explainWhyForeign">
        <source>На запрос провести документ ответила не система лояльности, и в очередь он не попал</source>
        <translation>Not the loyalty service answered the request to book the document, and it did not get into the queue</translation>
    </message>
    <message id="explainWhyMoved">
        <source>Сообщение перенесено в файл %1, его отправляет машина, которая этот файл приняла</source>
        <translation>The message was moved to the file %1, and is sent by the machine that imported this file</translation>
    </message>
    <message id="explainWhyNoCard">
        <source>Карта покупателя не была предъявлена</source>
        <translation>No customer's card was presented</translation>
    </message>
    <message id="explainWhyNoDocument">
        <source>Файла документа нет, а по журналу он не проведён и не отменён</source>
        <translation>The document's file is gone, and by the journal it was neither booked nor cancelled</translation>
    </message>
    <message id="explainWhyNotQueued">
        <source>Документ закрыт, но номера операции у него нет и в очереди его нет. Доставленные сообщения хранятся Queue:keepDays дней, так что старый документ, вероятно, доставлен</source>
        <translation>The document is closed, but it has no transaction and is not in the queue. Delivered messages are kept for Queue:keepDays days, so an old document was probably delivered</translation>
    </message>
    <message id="explainWhyOpen">
        <source>Документ ещё открыт: проводится он при закрытии</source>
        <translation>The document is still open: it is booked when it is closed</translation>
    </message>
    <message id="explainWhyParked">
        <source>Сообщение отложено и не отправляется, пока человек не решит; последняя ошибка: %1</source>
        <translation>The message is parked and not sent until a person decides; last error: %1</translation>
    </message>
    <message id="explainWhyQueueUnseen">
        <source>Документ закрыт без связи, а очередь отправки посмотреть нельзя: %1</source>
        <translation>The document was closed without a connection, and the outgoing queue cannot be looked at: %1</translation>
    </message>
    <message id="explainWhyRefused">
        <source>Документ закрыт без связи, а система лояльности потом отказалась его провести (%1): повтор ничего не изменит</source>
        <translation>The document was closed without a connection, and later the loyalty service refused to book it (%1): a repetition changes nothing</translation>
    </message>
    <message id="explainWhyRefusedOpen">
        <source>Система лояльности отказала, ничего не проведено, документ ещё открыт: %1</source>
        <translation>The loyalty service refused, nothing was booked, the document is still open: %1</translation>
    </message>
    <message id="explainWhyReturnNotQueued">
        <source>Возврат закрыт, и в очереди его нет: система лояльности провела его сразу</source>
        <translation>The return is closed and not in the queue: the loyalty service booked it at once</translation>
    </message>
    <message id="explainWhyRolledBack">
        <source>Чек был проведён, затем отменён на кассе, и система лояльности отменила его у себя: списанное возвращено, начисленное снято</source>
        <translation>The cheque was booked, then cancelled at the till, and the loyalty service took the booking back: what was spent is given back, what was earned is taken off</translation>
    </message>
    <message id="explainWhyTechnicalCard">
        <source>Карта покупателя не была предъявлена: чек продан с технической картой, которая не копит баллов</source>
        <translation>No customer's card was presented: the cheque was sold with a technical card, which collects no points</translation>
    </message>
    <message id="explainWhyWaiting">
        <source>Документ закрыт без связи с системой лояльности и ждёт в очереди отправки</source>
        <translation>The document was closed without a connection to the loyalty service and waits in the outgoing queue</translation>
    </message>
    <message id="explainWhyWaitingError">
        <source>%1; попыток отправить: %2, последняя ошибка: %3</source>
        <translation>%1; attempts to send it: %2, last error: %3</translation>
    </message>
    <message id="explainWhyWaitingUnanswered">
        <source>На запрос провести документ ответа не было, и он ждёт в очереди отправки. Если система лояльности его уже провела, она узнает повтор и второй раз не посчитает</source>
        <translation>The request to book the document had no answer, and it waits in the outgoing queue. If the loyalty service has booked it already, it knows the repetition and does not count it twice</translation>
    </message>
    <message id="explainWithReason">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="explainWithdrawn">
        <source>отменены вместе с документом</source>
        <translation>withdrawn together with the document</translation>
    </message>
    <message id="fileFailed">
        <source>%1: %2: %3; проверьте, что папка есть и доступна для записи и что на диске есть место</source>
        <translation>%1: %2: %3; see that the folder is there and writable and the disk not full</translation>
    </message>
    <message id="fileInUse">
        <source>%1: занят другой программой</source>
        <translation>%1: in use by another program</translation>
    </message>
    <message id="fileNoRoom">
        <source>не хватает места</source>
        <translation>has no room</translation>
    </message>
    <message id="fileNotClosed">
        <source>не закрывается</source>
        <translation>cannot be closed</translation>
    </message>
    <message id="fileNotCut">
        <source>не усекается</source>
        <translation>cannot be cut</translation>
    </message>
    <message id="fileNotLocked">
        <source>не блокируется</source>
        <translation>cannot be locked</translation>
    </message>
    <message id="fileNotLookedAt">
        <source>недоступен</source>
        <translation>cannot be looked at</translation>
    </message>
    <message id="fileNotOpened">
        <source>не открывается</source>
        <translation>cannot be opened</translation>
    </message>
    <message id="fileNotPrivate">
        <source>нельзя закрыть от других пользователей</source>
        <translation>cannot be made private</translation>
    </message>
    <message id="fileNotRemoved">
        <source>%1: не удаляется: %2; проверьте, доступна ли папка для записи</source>
        <translation>%1: cannot be removed: %2; see that the folder is writable</translation>
    </message>
    <message id="fileNotReplaced">
        <source>%1: не заменяется: %2; проверьте, доступна ли папка для записи</source>
        <translation>%1: cannot be replaced: %2; see that the folder is writable</translation>
    </message>
    <message id="fileNotSynced">
        <source>не сбрасывается на диск</source>
        <translation>cannot be synced to disk</translation>
    </message>
    <message id="fileNotWritten">
        <source>не записывается</source>
        <translation>cannot be written</translation>
    </message>
    <message id="fileUnreadable">
        <source>%1: не читается: %2; проверьте, что он принадлежит пользователю кассы</source>
        <translation>%1: cannot be read: %2; see that it belongs to the till's user</translation>
    </message>
    <message id="folderNotMade">
        <source>%1: папка не создаётся: %2; создайте её или выберите другую</source>
        <translation>%1: the folder cannot be made: %2; make it, or choose another one</translation>
    </message>
    <message id="helpAdd">
        <source>добавляет позицию</source>
        <translation>adds a position</translation>
    </message>
    <message id="helpAnswer">
        <source>ответ на следующий вопрос</source>
        <translation>an answer for the next question</translation>
    </message>
    <message id="helpCancel">
        <source>отменяет открытый документ</source>
        <translation>cancels the open document</translation>
    </message>
    <message id="helpCard">
        <source>предъявляет карту</source>
        <translation>presents a card</translation>
    </message>
    <message id="helpClock">
        <source>останавливает часы или пускает их дальше</source>
        <translation>freezes the clock, or lets it run</translation>
    </message>
    <message id="helpClose">
        <source>регистрирует, печатает и закрывает документ</source>
        <translation>registers, prints and closes the document</translation>
    </message>
    <message id="helpCloseShift">
        <source>итоги смены и что осталось незавершённым</source>
        <translation>tells the shift's sums and open ends</translation>
    </message>
    <message id="helpCoupon">
        <source>добавляет купон</source>
        <translation>adds a coupon</translation>
    </message>
    <message id="helpDeliver">
        <source>отправляет очередь сейчас</source>
        <translation>delivers the outgoing queue now</translation>
    </message>
    <message id="helpExpect">
        <source>проверяет, что дала последняя команда; OP: == != &lt; &gt; contains exists absent</source>
        <translation>checks what came of the last command; OP: == != &lt; &gt; contains exists absent</translation>
    </message>
    <message id="helpFault">
        <source>заставляет korvel-service сбоить</source>
        <translation>makes korvel-service misbehave</translation>
    </message>
    <message id="helpHelp">
        <source>команды</source>
        <translation>the commands</translation>
    </message>
    <message id="helpInput">
        <source>сканирует карту, купон или товар</source>
        <translation>scans a card, a coupon or an article</translation>
    </message>
    <message id="helpPay">
        <source>платит; без AMOUNT — остаток</source>
        <translation>pays; without AMOUNT the rest</translation>
    </message>
    <message id="helpPoints">
        <source>платит баллами; без AMOUNT — сколько можно</source>
        <translation>pays with points; without AMOUNT all that can be</translation>
    </message>
    <message id="helpQuantity">
        <source>меняет количество в позиции</source>
        <translation>changes a position's quantity</translation>
    </message>
    <message id="helpReturn">
        <source>открывает возврат по закрытому чеку NUMBER или возврат без чека</source>
        <translation>opens a return of the closed sale NUMBER, or one without a sale</translation>
    </message>
    <message id="helpSale">
        <source>открывает продажу; её же открывает первая карта, input, add или coupon</source>
        <translation>opens a sale; the first card, input, add or coupon does it too</translation>
    </message>
    <message id="helpShow">
        <source>показывает открытый документ и что ждёт отправки</source>
        <translation>shows the open document and what waits</translation>
    </message>
    <message id="helpStorno">
        <source>снимает позицию</source>
        <translation>takes a position off</translation>
    </message>
    <message id="helpTotal">
        <source>рассчитывает чек в системе лояльности</source>
        <translation>calculates the sale with the loyalty service</translation>
    </message>
    <message id="inputTextFormCancelBtn">
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message id="inputTextFormOkBtn">
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message id="inputTextFormScanError">
        <source>Ошибка разбора введенных данных, повторите сканирование</source>
        <translation>What was scanned cannot be read; scan it again</translation>
    </message>
    <message id="jsonArrayOrObject">
        <source>массив или объект</source>
        <translation>an array or an object</translation>
    </message>
    <message id="jsonBoolean">
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message id="jsonCardPlace">
        <source>место записи карты в этом документе</source>
        <translation>the place of a card record of this document</translation>
    </message>
    <message id="jsonDate">
        <source>дата или null</source>
        <translation>a date or null</translation>
    </message>
    <message id="jsonDateTime">
        <source>дата и время или null</source>
        <translation>date and time or null</translation>
    </message>
    <message id="jsonDocumentState">
        <source>open, closed или cancelled</source>
        <translation>open, closed or cancelled</translation>
    </message>
    <message id="jsonDocumentType">
        <source>код вида документа</source>
        <translation>the code of a document type</translation>
    </message>
    <message id="jsonExpected">
        <source>«%1»: ожидается %2</source>
        <translation>at "%1": expected %2</translation>
    </message>
    <message id="jsonFormat">
        <source>%1: только это читает данная версия</source>
        <translation>%1, which is what this version can read</translation>
    </message>
    <message id="jsonInteger">
        <source>целое число в 32 разряда</source>
        <translation>an integer of 32 bits</translation>
    </message>
    <message id="jsonIntegerText">
        <source>целое число в виде текста</source>
        <translation>an integer as a text</translation>
    </message>
    <message id="jsonKnownKind">
        <source>значение известного вида</source>
        <translation>a value of a known kind</translation>
    </message>
    <message id="jsonNextPosition">
        <source>номер следующей позиции от 1</source>
        <translation>the number of the next position, from 1</translation>
    </message>
    <message id="jsonNoSuchMember">
        <source>такого члена нет; известны %1</source>
        <translation>no such member; the known ones are %1</translation>
    </message>
    <message id="jsonNumber">
        <source>число</source>
        <translation>a number</translation>
    </message>
    <message id="jsonNumberFromOne">
        <source>число от 1</source>
        <translation>a number from 1 up</translation>
    </message>
    <message id="jsonObject">
        <source>объект</source>
        <translation>an object</translation>
    </message>
    <message id="jsonOwnCodes">
        <source>собственный код и собственные штрихкоды, «%1» уже занят</source>
        <translation>a code and barcodes of its own, "%1" is none</translation>
    </message>
    <message id="jsonPrice">
        <source>цена, число от 0</source>
        <translation>a price, a number from 0 up</translation>
    </message>
    <message id="jsonText">
        <source>текст</source>
        <translation>a text</translation>
    </message>
    <message id="jsonTooDeep">
        <source>вложено глубже %1 уровней</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message id="jsonValue">
        <source>значение</source>
        <translation>a value</translation>
    </message>
    <message id="korvelCheckRegistrationError">
        <source>Доступных баллов недостаточно для оплаты.
Отмените оплату, вернитесь в формирование и повторите попытку списания бонусов</source>
        <translation>There are not enough points for this payment.
Cancel the payment, go back to the cheque and pay with points again</translation>
    </message>
    <message id="korvelForbiddenCardStatus%1">
        <source>Запрещенный статус карты '%1'</source>
        <translation>Card status '%1' is forbidden</translation>
    </message>
    <message id="korvelForbiddenCardStatus3">
        <source>Карта заблокирована</source>
        <translation>The card is blocked</translation>
    </message>
    <message id="korvelForbiddenCardStatus5">
        <source>Завершена</source>
        <translation>The card is no longer valid</translation>
    </message>
    <message id="korvelForbiddenCardStatus6">
        <source>Карта удалена</source>
        <translation>The card was deleted</translation>
    </message>
    <message id="korvelForbiddenCardStatus9">
        <source>Незарегистрированная карта</source>
        <translation>The card is not registered</translation>
    </message>
    <message id="korvelIncorrectVerificationCode">
        <source>Неверный код подтверждения</source>
        <translation>Wrong verification code</translation>
    </message>
    <message id="korvelInsufficientBonusBalance">
        <source>Доступных баллов недостаточно для оплаты</source>
        <translation>There are not enough points for this payment</translation>
    </message>
    <message id="korvelInterchangeStickers">
        <source>Использовать фишки?</source>
        <translation>Use the stickers?</translation>
    </message>
    <message id="korvelNoConnection">
        <source>Нет связи с сервером. Возможные операции с баллами будут выполнены позднее</source>
        <translation>No connection with the server. What can be done with points will be done later</translation>
    </message>
    <message id="korvelOnlineForbidChangeQuantity">
        <source>Изменение количества для позиции с уценкой запрещено</source>
        <translation>The quantity of a markdown position cannot be changed</translation>
    </message>
    <message id="korvelOnlineInternalError">
        <source>Нет связи с лояльностью</source>
        <translation>No connection with the loyalty service</translation>
    </message>
    <message id="korvelOnlineInternalErrorBackCoupon">
        <source>Нет связи с лояльностью. Верните покупателю купоны: %1</source>
        <translation>No connection with the loyalty service. Give these coupons back to the customer: %1</translation>
    </message>
    <message id="korvelReturnCoupons">
        <source>Купоны неприменимы. Верните покупателю купоны:
%1</source>
        <translation>The coupons do not apply. Give these coupons back to the customer:
%1</translation>
    </message>
    <message id="korvelVerificationCodeCancelInput">
        <source>Ввод кода подтверждения отменен</source>
        <translation>The verification code was not entered</translation>
    </message>
    <message id="korvelVerificationCodeInputMessage">
        <source>Введите код подтверждения</source>
        <translation>Enter the verification code</translation>
    </message>
    <message id="korvelVerificationCodeInputTitle">
        <source>Подтверждение списания</source>
        <translation>Confirm the payment with points</translation>
    </message>
    <message id="logPropertiesUnreadable">
        <source>%1: настройки журнала не читаются; проверьте путь и права доступа</source>
        <translation>%1: the logging properties cannot be read; check the path and its permissions</translation>
    </message>
    <message id="logPropertiesUnusable">
        <source>%1: настройки журнала не годятся; исправьте их: %2</source>
        <translation>%1: the logging properties cannot be used; correct them: %2</translation>
    </message>
    <message id="logUnwritable">
        <source>%1: журнал не записывается; проверьте, что в его папку можно писать</source>
        <translation>%1: the log cannot be written; check that its folder can be</translation>
    </message>
    <message id="pluginBuild">
        <source>соберите его с этим хостом</source>
        <translation>build it against this host</translation>
    </message>
    <message id="pluginBuildAndLook">
        <source>посмотрите журнал программы и соберите модуль с этим хостом</source>
        <translation>look into the till's log, and build it against this host</translation>
    </message>
    <message id="pluginForeign">
        <source>это не модуль для этой версии Qt (%1)</source>
        <translation>it is no plug-in for this Qt (%1)</translation>
    </message>
    <message id="pluginInterface">
        <source>идентификатор интерфейса «%1», а нужен «%2»</source>
        <translation>its interface id is "%1" and not "%2"</translation>
    </message>
    <message id="pluginMissing">
        <source>нет такого файла</source>
        <translation>there is no such file</translation>
    </message>
    <message id="pluginNameIt">
        <source>укажите модуль лояльности через --plugin</source>
        <translation>name the loyalty plug-in with --plugin</translation>
    </message>
    <message id="pluginNotInitialised">
        <source>не удалось инициализировать модуль</source>
        <translation>it could not be initialised</translation>
    </message>
    <message id="pluginNotInitialisedBecause">
        <source>не удалось инициализировать модуль: %1</source>
        <translation>it could not be initialised: %1</translation>
    </message>
    <message id="pluginNotLoaded">
        <source>модуль не загружается (%1)</source>
        <translation>it cannot be loaded (%1)</translation>
    </message>
    <message id="pluginObject">
        <source>его объект не подходит этому хосту</source>
        <translation>its object is no plug-in of this host</translation>
    </message>
    <message id="pluginWithoutSystem">
        <source>модуль не регистрирует систему лояльности</source>
        <translation>it registers no loyalty system</translation>
    </message>
    <message id="printTemplateMissing">
        <source>Не найден шаблон печати «%1» в папках: %2. Проверьте настройку TextPrinter:templates</source>
        <translation>The print template "%1" was not found in the folders: %2. Check the setting TextPrinter:templates</translation>
    </message>
    <message id="printTemplateWrong">
        <source>Ошибка в шаблоне печати «%1»: %2</source>
        <translation>The print template "%1" has an error: %2</translation>
    </message>
    <message id="processLoyaltyMessage">
        <source>Обращение к системе лояльности</source>
        <translation>Asking the loyalty service</translation>
    </message>
    <message id="queueAddressDatabase">
        <source>не указано имя базы данных</source>
        <translation>no name of a database</translation>
    </message>
    <message id="queueAddressHost">
        <source>не указан сервер</source>
        <translation>no host</translation>
    </message>
    <message id="queueAddressInvalid">
        <source>адрес неверен; знаки «%», «/», «#», «?» и «@» внутри части адреса пишутся как %1</source>
        <translation>no valid address; write "%", "/", "#", "?" and "@" within a part as %1</translation>
    </message>
    <message id="queueAddressParameter">
        <source>неизвестный параметр «%1»</source>
        <translation>the parameter "%1" is unknown</translation>
    </message>
    <message id="queueAddressScheme">
        <source>адрес начинается с postgresql://</source>
        <translation>addresses begin with postgresql://</translation>
    </message>
    <message id="queueAddressSemicolon">
        <source>в значении «%1» есть точка с запятой</source>
        <translation>the value of "%1" has a semicolon</translation>
    </message>
    <message id="queueAddressUser">
        <source>не указан пользователь</source>
        <translation>no user</translation>
    </message>
    <message id="queueAddressWrong">
        <source>Queue:database: %1; укажите postgresql://user:password@host:port/name или путь к файлу</source>
        <translation>Queue:database: %1; give postgresql://user:password@host:port/name, or the path of a file</translation>
    </message>
    <message id="queueAdviceBusy">
        <source>очередь уже отправляет другая программа; итог потом покажет korvel-till queue status</source>
        <translation>another program is delivering what waits; see korvel-till queue status when it has done so</translation>
    </message>
    <message id="queueAdviceEnded">
        <source>отправку попросили закончить, остальное не отправлялось; запустите её снова</source>
        <translation>the delivery was asked to end, and the rest was not tried; run it again</translation>
    </message>
    <message id="queueAdvicePerson">
        <source>отклонёнными и отложенными сообщениями должен заняться человек; смотрите korvel-till queue list --state-of refused parked</source>
        <translation>refused and parked messages need a person; see korvel-till queue list --state-of refused parked</translation>
    </message>
    <message id="queueAdviceSpilled" numerus="yes">
        <source>%n сообщений не помещаются в файл очереди и до тех пор не отправляются; проверьте, есть ли место на диске и можно ли писать в файл</source>
        <translation>
            <numerusform>the queue's file cannot take %n message, which is not sent before it can; see that its disk has room and that it may be written</numerusform>
            <numerusform>the queue's file cannot take %n messages, which are not sent before it can; see that its disk has room and that it may be written</numerusform>
        </translation>
    </message>
    <message id="queueAdviceStopped">
        <source>нет связи с системой лояльности, остальное не отправлялось; ошибку покажет korvel-till queue status, проверьте сеть</source>
        <translation>the service was not reached, and the rest was not tried; see korvel-till queue status for the error, and look at the network</translation>
    </message>
    <message id="queueAdviceUnauthorised">
        <source>система лояльности не принимает имя и пароль сообщений, остальное не отправлялось; исправьте KorvelLoyaltyOnline:user и password, затем выполните korvel-till queue reauthorise</source>
        <translation>the service does not accept the credentials of the messages, and the rest was not tried; correct KorvelLoyaltyOnline:user and password, then run korvel-till queue reauthorise</translation>
    </message>
    <message id="queueAmbiguousId">
        <source>идентификаторы нескольких сообщений начинаются с «%1»</source>
        <translation>several messages have an id that begins with "%1"</translation>
    </message>
    <message id="queueAmbiguousIdRemedy">
        <source>укажите больше знаков</source>
        <translation>give more of it</translation>
    </message>
    <message id="queueBeingOpened">
        <source>%1: другая программа ещё открывает очередь</source>
        <translation>%1: another program is still opening the queue</translation>
    </message>
    <message id="queueCannotMoveYet">
        <source>%1: сообщения ещё отправляет другая программа, перенести их в общую очередь пока нельзя</source>
        <translation>%1: its messages are in another program's hands and cannot move to the shared queue yet</translation>
    </message>
    <message id="queueChanged">
        <source>изменено: %1</source>
        <translation>changed: %1</translation>
    </message>
    <message id="queueColumnCode">
        <source>КОД</source>
        <translation>CODE</translation>
    </message>
    <message id="queueColumnEnqueued">
        <source>ПОСТАВЛЕНО</source>
        <translation>ENQUEUED</translation>
    </message>
    <message id="queueColumnLastError">
        <source>ПОСЛЕДНЯЯ ОШИБКА</source>
        <translation>LAST ERROR</translation>
    </message>
    <message id="queueColumnNext">
        <source>СЛЕДУЮЩ.</source>
        <translation>NEXT</translation>
    </message>
    <message id="queueColumnState">
        <source>СОСТ.</source>
        <translation>STATE</translation>
    </message>
    <message id="queueColumnTries">
        <source>ПОПЫТ</source>
        <translation>TRIES</translation>
    </message>
    <message id="queueDamageEmpty">
        <source>она пуста</source>
        <translation>it is empty</translation>
    </message>
    <message id="queueDamageIndex">
        <source>%1: сообщение %2 есть только в индексе</source>
        <translation>%1: message %2 stands in the index only</translation>
    </message>
    <message id="queueDamageLength">
        <source>%1 из %2 байт</source>
        <translation>%1 of %2 bytes</translation>
    </message>
    <message id="queueDamageOnlyLog">
        <source>остался только её журнал</source>
        <translation>only its log is left</translation>
    </message>
    <message id="queueDelivery">
        <source>доставлено %1, отклонено %2, не удалось %3, отложено %4; ждут %5</source>
        <translation>delivered %1, refused %2, failed %3, parked %4; waiting %5</translation>
    </message>
    <message id="queueDriverMissing">
        <source>не хватает драйвера Qt для PostgreSQL (libqt6sql6-psql)</source>
        <translation>Qt's driver for PostgreSQL is missing (libqt6sql6-psql)</translation>
    </message>
    <message id="queueExportLeft" numerus="yes">
        <source>%n сообщений сейчас отправляются или только что поступили и остаются здесь; выгрузите их позже в другой файл</source>
        <translation>
            <numerusform>%n message is in a deliverer's hands or came meanwhile and stays here; export it to another file later</numerusform>
            <numerusform>%n messages are in a deliverer's hands or came meanwhile and stay here; export them to another file later</numerusform>
        </translation>
    </message>
    <message id="queueExportThere">
        <source>%1: такой файл уже есть</source>
        <translation>%1: is there already</translation>
    </message>
    <message id="queueExportThereRemedy">
        <source>выберите другое имя</source>
        <translation>choose another name</translation>
    </message>
    <message id="queueExported">
        <source>выгружено: %1</source>
        <translation>exported: %1</translation>
    </message>
    <message id="queueFileCut">
        <source>не хватает конца</source>
        <translation>its end is missing</translation>
    </message>
    <message id="queueFileForeign">
        <source>это не файл выгруженных сообщений этой версии</source>
        <translation>no file of exported messages of this version</translation>
    </message>
    <message id="queueFileLineDamaged">
        <source>строка %1 повреждена</source>
        <translation>line %1 is damaged</translation>
    </message>
    <message id="queueFileNotTaken">
        <source>%1: %2; из него ничего не взято</source>
        <translation>%1: %2; nothing was taken from it</translation>
    </message>
    <message id="queueFileSystem">
        <source>%1: файловая система очереди не хранит записанное надёжно; разместите файл на локальном диске через «Queue:database»</source>
        <translation>%1: the queue's file system cannot keep what is committed; put the file on a local disk by "Queue:database"</translation>
    </message>
    <message id="queueFileThere">
        <source>%1: такой файл уже есть; выберите другое имя</source>
        <translation>%1: is there already; choose another name</translation>
    </message>
    <message id="queueFileUnreadable">
        <source>не читается: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message id="queueFolderNotWatched">
        <source>%1: не удаётся следить за папкой (%2); увеличьте fs.inotify.max_user_instances и max_user_watches</source>
        <translation>%1: the folder cannot be watched (%2); raise fs.inotify.max_user_instances and max_user_watches</translation>
    </message>
    <message id="queueForeignTable">
        <source>%1: в базе данных есть таблица «messages» другой программы; укажите в «Queue:database» отдельную базу данных очереди</source>
        <translation>%1: the database has a table "messages" of another program; name a database of the queue's own in "Queue:database"</translation>
    </message>
    <message id="queueImportMissing">
        <source>%1: нет такого файла</source>
        <translation>%1: there is no such file</translation>
    </message>
    <message id="queueImportMissingRemedy">
        <source>укажите файл, который записала команда korvel-till queue export</source>
        <translation>name one that korvel-till queue export has written</translation>
    </message>
    <message id="queueImported">
        <source>загружено: %1</source>
        <translation>imported: %1</translation>
    </message>
    <message id="queueLevelAlarm">
        <source>тревога</source>
        <translation>alarm</translation>
    </message>
    <message id="queueLevelGood">
        <source>порядок</source>
        <translation>good</translation>
    </message>
    <message id="queueLevelWarning">
        <source>внимание</source>
        <translation>warning</translation>
    </message>
    <message id="queueLineHere">
        <source>здесь</source>
        <translation>here</translation>
    </message>
    <message id="queueLineLastError">
        <source>последняя ошибка</source>
        <translation>last error</translation>
    </message>
    <message id="queueLineLastSuccess">
        <source>последняя удача</source>
        <translation>last success</translation>
    </message>
    <message id="queueLineMoved">
        <source>перенесено</source>
        <translation>moved</translation>
    </message>
    <message id="queueLineOldest">
        <source>самое старое</source>
        <translation>oldest</translation>
    </message>
    <message id="queueLineSpilled">
        <source>вне файла</source>
        <translation>spilled</translation>
    </message>
    <message id="queueLineUnreached">
        <source>нет связи</source>
        <translation>unreached</translation>
    </message>
    <message id="queueMessageAnswer">
        <source>ответ</source>
        <translation>answer</translation>
    </message>
    <message id="queueMessageAttempts">
        <source>попыток</source>
        <translation>attempts</translation>
    </message>
    <message id="queueMessageBody">
        <source>тело</source>
        <translation>body</translation>
    </message>
    <message id="queueMessageCode">
        <source>код</source>
        <translation>code</translation>
    </message>
    <message id="queueMessageDeliverer">
        <source>кто отправляет</source>
        <translation>deliverer</translation>
    </message>
    <message id="queueMessageDeliverersLost">
        <source>отправка прерывалась, раз</source>
        <translation>deliverers lost</translation>
    </message>
    <message id="queueMessageDocument">
        <source>документ</source>
        <translation>document</translation>
    </message>
    <message id="queueMessageEnqueued">
        <source>поставлено в очередь</source>
        <translation>enqueued</translation>
    </message>
    <message id="queueMessageHeader">
        <source>заголовок %1</source>
        <translation>header %1</translation>
    </message>
    <message id="queueMessageId">
        <source>идентификатор</source>
        <translation>id</translation>
    </message>
    <message id="queueMessageInOtherHands">
        <source>%1: сообщение ещё отправляет другая программа</source>
        <translation>%1: a message is still in another program's hands</translation>
    </message>
    <message id="queueMessageLastAttempt">
        <source>последняя попытка</source>
        <translation>last attempt</translation>
    </message>
    <message id="queueMessageLastError">
        <source>последняя ошибка</source>
        <translation>last error</translation>
    </message>
    <message id="queueMessageMovedTo">
        <source>перенесено в</source>
        <translation>moved to</translation>
    </message>
    <message id="queueMessageNextAttempt">
        <source>следующая попытка</source>
        <translation>next attempt</translation>
    </message>
    <message id="queueMessageNotKept">
        <source>Не удалось сохранить чек в очередь отправки: %1. Запишите номер чека и сообщите администратору</source>
        <translation>The cheque could not be put into the outgoing queue: %1. Write down its number and tell the administrator</translation>
    </message>
    <message id="queueMessageOtherAnswers">
        <source>другие ответы с</source>
        <translation>other answers since</translation>
    </message>
    <message id="queueMessageQueue">
        <source>очередь</source>
        <translation>queue</translation>
    </message>
    <message id="queueMessageRemark">
        <source>пометка</source>
        <translation>remark</translation>
    </message>
    <message id="queueMessageSettled">
        <source>завершено</source>
        <translation>settled</translation>
    </message>
    <message id="queueMessageState">
        <source>состояние</source>
        <translation>state</translation>
    </message>
    <message id="queueMessageTill">
        <source>касса</source>
        <translation>till</translation>
    </message>
    <message id="queueMessageUrl">
        <source>адрес</source>
        <translation>url</translation>
    </message>
    <message id="queueMoved">
        <source>%1 из отложенных</source>
        <translation>%1 of the parked ones</translation>
    </message>
    <message id="queueNamedRemedy">
        <source>укажите идентификаторы, или --state-of, или --all</source>
        <translation>give ids, or --state-of, or --all</translation>
    </message>
    <message id="queueNamedTwoWays">
        <source>сообщения указаны более чем одним способом</source>
        <translation>messages are named in more than one way</translation>
    </message>
    <message id="queueNeedsPerson">
        <source>отклонённые и отложенные сообщения, которыми должен заняться человек: %1; смотрите korvel-till queue list --state-of refused parked</source>
        <translation>refused or parked messages that a person must look at: %1; see korvel-till queue list --state-of refused parked</translation>
    </message>
    <message id="queueNewer">
        <source>%1: очередь создана более новой версией (%2, эта знает %3); установите ту версию</source>
        <translation>%1: the queue was made by a newer version (%2, this one knows %3); install that one</translation>
    </message>
    <message id="queueNoSuchId">
        <source>нет сообщения, идентификатор которого начинается с «%1»</source>
        <translation>no message has an id that begins with "%1"</translation>
    </message>
    <message id="queueNoSuchIdRemedy">
        <source>смотрите korvel-till queue list --all</source>
        <translation>see korvel-till queue list --all</translation>
    </message>
    <message id="queueNoSuchState">
        <source>нет состояния «%1»</source>
        <translation>there is no state "%1"</translation>
    </message>
    <message id="queueNoSuchStateRemedy">
        <source>используйте pending, sending, delivered, refused или parked</source>
        <translation>use pending, sending, delivered, refused or parked</translation>
    </message>
    <message id="queueNoUser">
        <source>в настройках нет KorvelLoyaltyOnline:user</source>
        <translation>the settings have no KorvelLoyaltyOnline:user</translation>
    </message>
    <message id="queueNoUserRemedy">
        <source>задайте его или укажите настройки кассы через --config</source>
        <translation>set it, or name the till's settings with --config</translation>
    </message>
    <message id="queueNone">
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message id="queueNoneNamed">
        <source>не указано ни одного сообщения</source>
        <translation>no message is named</translation>
    </message>
    <message id="queueNotOpened">
        <source>%1: очередь не открывается, см. «Queue:database»</source>
        <translation>%1: the queue cannot be opened, see "Queue:database"</translation>
    </message>
    <message id="queueNotUsed">
        <source>%1: очередь недоступна</source>
        <translation>%1: the queue cannot be used</translation>
    </message>
    <message id="queueNothingNeeded">
        <source>ничего делать не нужно</source>
        <translation>nothing needs attention</translation>
    </message>
    <message id="queueOlder">
        <source>%1: в базе данных таблицы более старой версии (%2, этой нужна %3); укажите другую базу данных в «Queue:database»</source>
        <translation>%1: the database has tables of an older version (%2, this one needs %3); name another database in "Queue:database"</translation>
    </message>
    <message id="queueOldest">
        <source>%1 (%2 мин назад)</source>
        <translation>%1 (%2 min ago)</translation>
    </message>
    <message id="queueProgress">
        <source>[%1] %2/%3, не доставлено %4</source>
        <translation>[%1] %2/%3, not delivered %4</translation>
    </message>
    <message id="queueReasonMoved">
        <source>перенесено в %1</source>
        <translation>moved to %1</translation>
    </message>
    <message id="queueSalvaged">
        <source>Из отложенной очереди %1 восстановлено сообщений: %2, не читаются: %3</source>
        <translation>From the queue that was set aside, %1, messages were saved: %2, unreadable: %3</translation>
    </message>
    <message id="queueServerFailed">
        <source>%1: %2; проверьте сервер и сеть</source>
        <translation>%1: %2; look at the server and the network</translation>
    </message>
    <message id="queueServerLate">
        <source>сервер не ответил вовремя</source>
        <translation>the server has not answered in time</translation>
    </message>
    <message id="queueServerSetting">
        <source>%1: на сервере очереди %2 = %3, а нужно %4; задайте это там</source>
        <translation>%1: the queue's server has %2 = %3 where %4 is needed; set it there</translation>
    </message>
    <message id="queueServerUnreached">
        <source>%1: нет связи с сервером очереди: %2; проверьте сервер, сеть и «Queue:database»</source>
        <translation>%1: the queue's server cannot be reached: %2; look at the server, the network and "Queue:database"</translation>
    </message>
    <message id="queueSetAside">
        <source>Очередь отправки повреждена (%1) и отложена в файл %2. Сообщите администратору</source>
        <translation>The outgoing queue is damaged (%1) and was set aside as %2. Tell the administrator</translation>
    </message>
    <message id="queueSpilled">
        <source>%1 из ожидающих: файл очереди не может их принять, и до тех пор они не отправляются; причина в журнале программы</source>
        <translation>%1 of the pending ones: the queue's file cannot take them, and they are not sent before it can; see the log for the reason</translation>
    </message>
    <message id="queueSpilledWaits">
        <source>%1: отложенное вне файла ещё не перенесено</source>
        <translation>%1: what was spilled is not taken in yet</translation>
    </message>
    <message id="queueStateNotChangeable">
        <source>сообщения в состоянии %1 так изменить нельзя</source>
        <translation>messages that are %1 cannot be changed so</translation>
    </message>
    <message id="queueStateNotChangeableRemedy">
        <source>используйте %1</source>
        <translation>use %1</translation>
    </message>
    <message id="queueStillMoving">
        <source>%1: туда ещё переносятся прежние сообщения</source>
        <translation>%1: earlier messages are still moving there</translation>
    </message>
    <message id="queueTooOld">
        <source>сообщения ждут отправки дольше, чем %1 мин; причины покажет korvel-till queue list</source>
        <translation>messages have waited for more than %1 minutes; see korvel-till queue list for the reasons</translation>
    </message>
    <message id="queueTriedAgain">
        <source>%1; попытки повторяются, пока очередь не станет доступна</source>
        <translation>%1; it is tried again until it can be used</translation>
    </message>
    <message id="queueUnchanged">
        <source>сообщение %1 в состоянии %2 и остаётся как есть; смотрите korvel-till queue show %1</source>
        <translation>message %1 is %2 and stays as it is; see korvel-till queue show %1</translation>
    </message>
    <message id="queueUnchangedMoved">
        <source>сообщение %1 перенесено в %2; чтобы вернуть его, загрузите этот файл</source>
        <translation>message %1 was moved to %2; import that file to have it back</translation>
    </message>
    <message id="queueUnreached">
        <source>нет связи с общей очередью, её сообщения не видны: %1; сообщения этой машины пока ждут здесь; проверьте сервер и сеть</source>
        <translation>the shared queue cannot be reached, and its messages are not seen: %1; this machine's wait here meanwhile; look at the server and the network</translation>
    </message>
    <message id="queueUsableAgain">
        <source>очередь снова доступна</source>
        <translation>the queue can be used again</translation>
    </message>
    <message id="queueWaitingHere">
        <source>%1 на этой машине ещё не перенесено в общую очередь</source>
        <translation>%1 on this machine have to move to the shared queue</translation>
    </message>
    <message id="receiptNotPrinted">
        <source>Не удалось напечатать: %1</source>
        <translation>Nothing could be printed: %1</translation>
    </message>
    <message id="requestIncorrectAnswer">
        <source>Некорректный ответ от сервера</source>
        <translation>The server's answer cannot be understood</translation>
    </message>
    <message id="restClientAnswerCut">
        <source>Ответ сервера %1 получен не полностью</source>
        <translation>The answer of the server %1 was cut off</translation>
    </message>
    <message id="restClientAnswerTooLarge">
        <source>Ответ сервера %1 слишком большой</source>
        <translation>The answer of the server %1 is too large</translation>
    </message>
    <message id="restClientBadAddress">
        <source>Неверный адрес сервера в настройках</source>
        <translation>The address of the server in the settings is wrong</translation>
    </message>
    <message id="restClientBreakerOpen">
        <source>Сервер %1 временно недоступен, повторите позже</source>
        <translation>The server %1 is not available for now; try again later</translation>
    </message>
    <message id="restClientConnectionRefused">
        <source>Нет соединения с сервером %1</source>
        <translation>No connection with the server %1</translation>
    </message>
    <message id="restClientExchangeFailed">
        <source>Ошибка обмена с сервером %1</source>
        <translation>The exchange with the server %1 failed</translation>
    </message>
    <message id="restClientHttpStatus">
        <source>Сервер %1 ответил ошибкой %2</source>
        <translation>The server %1 answered with the error %2</translation>
    </message>
    <message id="restClientNameNotResolved">
        <source>Сервер %1 не найден</source>
        <translation>The server %1 was not found</translation>
    </message>
    <message id="restClientTimedOut">
        <source>Сервер %1 не ответил за %2 с</source>
        <translation>The server %1 did not answer within %2 s</translation>
    </message>
    <message id="restClientTlsFailed">
        <source>Не удалось установить защищённое соединение с сервером %1</source>
        <translation>No secure connection with the server %1 could be made</translation>
    </message>
    <message id="scriptEmpty">
        <source>пустое значение %1</source>
        <translation>%1 is empty</translation>
    </message>
    <message id="scriptEndsInBackslash">
        <source>строка кончается обратной косой чертой</source>
        <translation>the line ends in a backslash</translation>
    </message>
    <message id="scriptEndsInBackslashRemedy">
        <source>напишите \\ вместо одной черты</source>
        <translation>write \\ for a backslash</translation>
    </message>
    <message id="scriptExpectedMissing">
        <source>ожидалось %1, а такого значения нет</source>
        <translation>expected %1, but there is none</translation>
    </message>
    <message id="scriptExpectedOther">
        <source>ожидалось %1, а получено %2</source>
        <translation>expected %1, but it is %2</translation>
    </message>
    <message id="scriptFaultNotTaken">
        <source>%1/faults не принял сбой «%2»: %3</source>
        <translation>%1/faults did not take the fault "%2": %3</translation>
    </message>
    <message id="scriptFaultNotTakenRemedy">
        <source>посмотрите, какие сбои знает korvel-service</source>
        <translation>look at the faults that korvel-service knows</translation>
    </message>
    <message id="scriptLineNotUtf8">
        <source>строка не в кодировке UTF-8</source>
        <translation>the line is not in UTF-8</translation>
    </message>
    <message id="scriptLineNotUtf8Remedy">
        <source>сохраните сценарий в UTF-8</source>
        <translation>save the script in UTF-8</translation>
    </message>
    <message id="scriptLineUnreadable">
        <source>дальше сценарий не читается</source>
        <translation>the script cannot be read any further</translation>
    </message>
    <message id="scriptLineUnreadableRemedy">
        <source>проверьте его файл и диск</source>
        <translation>check its file and the disk</translation>
    </message>
    <message id="scriptMissing">
        <source>не хватает %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message id="scriptMissingWords">
        <source>не хватает слов %1</source>
        <translation>%1 are missing</translation>
    </message>
    <message id="scriptNoAnswer">
        <source>«%1» — не ответ</source>
        <translation>"%1" is no answer</translation>
    </message>
    <message id="scriptNoAnswerRemedy">
        <source>напишите answer ok, answer cancel, answer text WORDS или answer none</source>
        <translation>write answer ok, answer cancel, answer text WORDS or answer none</translation>
    </message>
    <message id="scriptNoCommand">
        <source>нет команды «%1»</source>
        <translation>there is no command "%1"</translation>
    </message>
    <message id="scriptNoCommandRemedy">
        <source>список команд покажет help</source>
        <translation>help lists the commands</translation>
    </message>
    <message id="scriptNoNumber">
        <source>%1 должно быть числом, например 2 или 0.742, а указано %2</source>
        <translation>%1 must be a number such as 2 or 0.742, it is %2</translation>
    </message>
    <message id="scriptNoOperator">
        <source>«%1» — не оператор</source>
        <translation>"%1" is no operator</translation>
    </message>
    <message id="scriptNoOperatorRemedy">
        <source>используйте ==, !=, &lt;, &gt;, contains, exists или absent</source>
        <translation>use ==, !=, &lt;, &gt;, contains, exists or absent</translation>
    </message>
    <message id="scriptNoPath">
        <source>«%1» — не путь</source>
        <translation>"%1" is no path</translation>
    </message>
    <message id="scriptNoPathRemedy">
        <source>напишите путь вида document.positions[0].sumDiscounted</source>
        <translation>write one such as document.positions[0].sumDiscounted</translation>
    </message>
    <message id="scriptNoPayment">
        <source>нет способа оплаты «%1»</source>
        <translation>nobody pays with "%1"</translation>
    </message>
    <message id="scriptNoPaymentRemedy">
        <source>напишите pay cash или pay card</source>
        <translation>write pay cash or pay card</translation>
    </message>
    <message id="scriptNoPosition">
        <source>POSITION должно быть числом от 1, а указано %1</source>
        <translation>POSITION must be a number from 1, it is %1</translation>
    </message>
    <message id="scriptNoServiceApi">
        <source>некому передать сбой: не задано Till:serviceApi</source>
        <translation>no service takes faults: Till:serviceApi is not set</translation>
    </message>
    <message id="scriptNoServiceApiRemedy">
        <source>укажите там API korvel-service, например http://127.0.0.1:8080/api</source>
        <translation>set it to the API of korvel-service, such as http://127.0.0.1:8080/api</translation>
    </message>
    <message id="scriptNoTime">
        <source>«%1» — не время</source>
        <translation>"%1" is no time</translation>
    </message>
    <message id="scriptNoTimeRemedy">
        <source>напишите время вида 2026-03-01T12:30:00 или real</source>
        <translation>write one such as 2026-03-01T12:30:00, or real</translation>
    </message>
    <message id="scriptNotPositive">
        <source>%1 должно быть больше 0, а указано %2</source>
        <translation>%1 must be greater than 0, it is %2</translation>
    </message>
    <message id="scriptNothingToCheck">
        <source>ещё ничего не сделано, проверять нечего</source>
        <translation>nothing was done yet that could be checked</translation>
    </message>
    <message id="scriptNothingToCheckRemedy">
        <source>поставьте expect после команды</source>
        <translation>put expect behind a command</translation>
    </message>
    <message id="scriptOpenDoubleQuote">
        <source>не закрыта двойная кавычка</source>
        <translation>a double quote is not closed</translation>
    </message>
    <message id="scriptOpenDoubleQuoteRemedy">
        <source>поставьте " в конце текста</source>
        <translation>add " where the text ends</translation>
    </message>
    <message id="scriptOpenQuote">
        <source>не закрыта одинарная кавычка</source>
        <translation>a single quote is not closed</translation>
    </message>
    <message id="scriptOpenQuoteRemedy">
        <source>поставьте ' в конце текста</source>
        <translation>add ' where the text ends</translation>
    </message>
    <message id="scriptQuoteValue">
        <source>возьмите VALUE из нескольких слов в кавычки</source>
        <translation>put a VALUE of several words in quotes</translation>
    </message>
    <message id="scriptTooManyWords">
        <source>лишнее слово «%1»</source>
        <translation>"%1" is one word too many</translation>
    </message>
    <message id="scriptTwice">
        <source>%1= указано дважды</source>
        <translation>%1= is given twice</translation>
    </message>
    <message id="scriptUsage">
        <source>напишите: %1</source>
        <translation>write: %1</translation>
    </message>
    <message id="shiftMarkWrong">
        <source>%1: в файле нет номера документа; запишите туда последний номер предыдущей смены</source>
        <translation>%1 holds no document number; write the last one of the shift before into it</translation>
    </message>
    <message id="stateFolderForeign">
        <source>%1: рабочая папка принадлежит пользователю %2; запустите программу от его имени</source>
        <translation>%1: the state folder belongs to the user %2; run this as that user</translation>
    </message>
    <message id="stateFolderInUse">
        <source>%1: с этой папкой уже работает другая касса (процесс %2); завершите её или выберите другую папку</source>
        <translation>%1: another till (process %2) has this folder open; end it, or choose another folder</translation>
    </message>
    <message id="stateFolderMissing">
        <source>%1: нет такой рабочей папки; укажите папку кассы через --state или в Till:state</source>
        <translation>%1: there is no such state folder; name the till's with --state or in Till:state</translation>
    </message>
    <message id="tillChequeQueued">
        <source>Чек уже в очереди отправки и будет зарегистрирован. Закройте чек и оформите возврат</source>
        <translation>The cheque is in the outgoing queue already and will be registered. Close the cheque and make a return</translation>
    </message>
    <message id="tillDelivered">
        <source>Отправка очереди: доставлено %1, отклонено %2, ждут %3</source>
        <translation>Outgoing queue: delivered %1, refused %2, waiting %3</translation>
    </message>
    <message id="tillDeliveryBusy">
        <source>Очередь уже отправляет другая программа</source>
        <translation>Another program is delivering the queue already</translation>
    </message>
    <message id="tillDeliveryParked">
        <source>Отложено до решения администратора: %1, см. korvel-till queue list</source>
        <translation>Put aside until an administrator decides: %1; see korvel-till queue list</translation>
    </message>
    <message id="tillDeliveryUnauthorised">
        <source>Система лояльности не принимает пароль, с которым сохранены чеки. Исправьте пароль в настройках и выполните korvel-till queue reauthorise</source>
        <translation>The loyalty service does not accept the password that the cheques were stored with. Correct the password in the settings and run korvel-till queue reauthorise</translation>
    </message>
    <message id="tillLoyaltyOff">
        <source>Лояльность на этой кассе выключена</source>
        <translation>Loyalty is switched off at this till</translation>
    </message>
    <message id="tillMessageDelivered">
        <source>доставлено</source>
        <translation>delivered</translation>
    </message>
    <message id="tillMessageMissing">
        <source>нет в очереди</source>
        <translation>not in the queue</translation>
    </message>
    <message id="tillMessageMoved">
        <source>перенесено в файл %1</source>
        <translation>moved into the file %1</translation>
    </message>
    <message id="tillMessageParked">
        <source>отложено до решения администратора</source>
        <translation>put aside until an administrator decides</translation>
    </message>
    <message id="tillMessagePending">
        <source>ждёт отправки</source>
        <translation>waiting to be sent</translation>
    </message>
    <message id="tillMessageRefused">
        <source>отклонено</source>
        <translation>refused</translation>
    </message>
    <message id="tillMessageSending">
        <source>отправляется</source>
        <translation>being sent</translation>
    </message>
    <message id="tillMessageWithoutError">
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message id="tillNoSuchLanguage">
        <source>%1ключ %2: касса не говорит на языке «%3»; укажите %4 или уберите ключ, тогда язык будет системный</source>
        <translation>%1key %2: "%3" is no language of the till; set one of %4, or leave it out for the system's</translation>
    </message>
    <message id="tillPluginFailed">
        <source>Непредвиденная ошибка подключаемого модуля</source>
        <translation>The plug-in failed unexpectedly</translation>
    </message>
    <message id="tillPointsNotOffered">
        <source>Оплата баллами недоступна: нет доступных баллов</source>
        <translation>Payment with points is not offered: there are no points available</translation>
    </message>
    <message id="tillQueueFailed">
        <source>Очередь сообщений недоступна, подробности в журнале программы</source>
        <translation>The outgoing queue cannot be used; the program's log tells more</translation>
    </message>
    <message id="tillRegistrationUnknown">
        <source>Чек, возможно, уже зарегистрирован в системе лояльности, а связи с ней нет. Закройте чек и оформите возврат</source>
        <translation>The cheque may be registered with the loyalty service already, and there is no connection with it. Close the cheque and make a return</translation>
    </message>
    <message id="tillReturnUnknown">
        <source>Возврат, возможно, уже проведён в системе лояльности. Закройте его</source>
        <translation>The return may be booked with the loyalty service already. Close it</translation>
    </message>
    <message id="tillReturnWithoutLoyalty">
        <source>Лояльность на этой кассе выключена: баллы покупателя после возврата не изменятся</source>
        <translation>Loyalty is switched off at this till: the customer's points stay as they are after this return</translation>
    </message>
    <message id="tillShiftOpenDocument">
        <source>Открыт документ %1</source>
        <translation>Document %1 is open</translation>
    </message>
    <message id="tillShiftPoints">
        <source>Баллы: начислено %1, списано %2</source>
        <translation>Points: earned %1, spent %2</translation>
    </message>
    <message id="tillShiftReturns">
        <source>Возвраты: %1, сумма %2</source>
        <translation>Returns: %1, sum %2</translation>
    </message>
    <message id="tillShiftSales">
        <source>Продажи: %1, сумма %2</source>
        <translation>Sales: %1, sum %2</translation>
    </message>
    <message id="tillShiftUnconfirmedReturn">
        <source>Не подтверждён возврат %1 от %2: сумма %3, баллы: начислено %4, списано %5, сообщение: %6, ошибка: %7</source>
        <translation>Not confirmed: return %1 of %2: sum %3, points: earned %4, spent %5, message: %6, error: %7</translation>
    </message>
    <message id="tillShiftUnconfirmedSale">
        <source>Не подтверждена продажа %1 от %2: сумма %3, баллы: начислено %4, списано %5, сообщение: %6, ошибка: %7</source>
        <translation>Not confirmed: sale %1 of %2: sum %3, points: earned %4, spent %5, message: %6, error: %7</translation>
    </message>
    <message id="tillShiftWaiting">
        <source>Ждут отправки: %1</source>
        <translation>Waiting to be sent: %1</translation>
    </message>
    <message id="tillTooManyPoints">
        <source>Нельзя оплатить баллами %1: доступно баллов %2, сумма чека %3</source>
        <translation>%1 cannot be paid with points: points available %2, sum of the cheque %3</translation>
    </message>
    <message id="tillWaiting">
        <source>Ждут отправки: %1</source>
        <translation>Waiting to be sent: %1</translation>
    </message>
    <message id="tillWindowNotStarted">
        <source>окно %1 не запускается (%2); оно устанавливается рядом с korvel-till</source>
        <translation>the window %1 cannot be started (%2); it is installed beside korvel-till</translation>
    </message>
    <message id="transcriptFull">
        <source>не удаётся записать протокол %1: %2; освободите место</source>
        <translation>the transcript %1 cannot be written: %2; make room for it</translation>
    </message>
    <message id="usageArgumentMissing">
        <source>не хватает аргумента «%1»</source>
        <translation>the argument "%1" is missing</translation>
    </message>
    <message id="usageCommandMissing">
        <source>не указана команда</source>
        <translation>a command is missing</translation>
    </message>
    <message id="usageNoCommand">
        <source>«%1» — не команда</source>
        <translation>"%1" is no command</translation>
    </message>
    <message id="usageNotTogether">
        <source>%1 и %2 не указывают вместе</source>
        <translation>%1 and %2 do not go together</translation>
    </message>
    <message id="usageOneOf">
        <source>%1; есть команды %2</source>
        <translation>%1; it is one of %2</translation>
    </message>
    <message id="usageSeeHelp">
        <source>%1: %2; смотрите %1 --help</source>
        <translation>%1: %2; see %1 --help</translation>
    </message>
    <message id="usageUnexpected">
        <source>лишнее слово: «%1»</source>
        <translation>unexpected word "%1"</translation>
    </message>
    <message id="usageValueMissing">
        <source>не хватает значения для %1</source>
        <translation>the value of %1 is missing</translation>
    </message>
    <message id="usageValueWrong">
        <source>значение не подходит для %1</source>
        <translation>the value does not fit %1</translation>
    </message>
    <message id="windowAgeInDays">
        <source>%1 д %2 ч</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message id="windowAgeInHours">
        <source>%1 ч %2 мин</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="windowAgeInMinutes">
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message id="windowAgeInSeconds">
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message id="windowAnswerFirst">
        <source>Скан не принят: сначала ответьте на вопрос</source>
        <translation>The scan was not taken: answer the question first</translation>
    </message>
    <message id="windowAskCancel">
        <source>Отменить открытый документ?</source>
        <translation>Cancel the open document?</translation>
    </message>
    <message id="windowAskCard">
        <source>Номер карты</source>
        <translation>Card number</translation>
    </message>
    <message id="windowAskCoupon">
        <source>Номер купона</source>
        <translation>Coupon number</translation>
    </message>
    <message id="windowAskEndShift">
        <source>Завершить смену?</source>
        <translation>End the shift?</translation>
    </message>
    <message id="windowAskPoints">
        <source>Сколько баллов списать; пусто — сколько можно</source>
        <translation>How many points to pay with; empty: as many as possible</translation>
    </message>
    <message id="windowAskQuantity">
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message id="windowAskReturn">
        <source>Номер чека продажи; пусто — возврат без чека</source>
        <translation>Number of the sale's cheque; empty: a return without a sale</translation>
    </message>
    <message id="windowBack">
        <source>К продаже</source>
        <translation>To the sale</translation>
    </message>
    <message id="windowBusy">
        <source>Обращение к системе лояльности</source>
        <translation>Asking the loyalty service</translation>
    </message>
    <message id="windowBusySeconds">
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message id="windowCancel">
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message id="windowCardAccepted">
        <source>карта принята</source>
        <translation>card accepted</translation>
    </message>
    <message id="windowCardMissing">
        <source>карта не предъявлена</source>
        <translation>no card presented</translation>
    </message>
    <message id="windowCardOfSale">
        <source>карта из чека продажи</source>
        <translation>card of the sale</translation>
    </message>
    <message id="windowCardPaysNoMore">
        <source>Картой можно оплатить не больше %1</source>
        <translation>A card can pay no more than %1</translation>
    </message>
    <message id="windowCardRefused">
        <source>карта %1 не принята: %2</source>
        <translation>card %1 was refused: %2</translation>
    </message>
    <message id="windowCardRegistered">
        <source>чек зарегистрирован</source>
        <translation>cheque registered</translation>
    </message>
    <message id="windowChange">
        <source>Сдача: %1</source>
        <translation>Change: %1</translation>
    </message>
    <message id="windowColumnCode">
        <source>Артикул</source>
        <translation>Article</translation>
    </message>
    <message id="windowColumnDiscount">
        <source>Скидка</source>
        <translation>Discount</translation>
    </message>
    <message id="windowColumnName">
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message id="windowColumnNumber">
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message id="windowColumnPoints">
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message id="windowColumnPrice">
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message id="windowColumnQuantity">
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message id="windowColumnSum">
        <source>Сумма</source>
        <translation>Sum</translation>
    </message>
    <message id="windowCopied">
        <source>Скопировано, номера карт скрыты</source>
        <translation>Copied, card numbers are hidden</translation>
    </message>
    <message id="windowCopy">
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message id="windowCorrection">
        <source>Коррекция № %1</source>
        <translation>Correction %1</translation>
    </message>
    <message id="windowCoupons">
        <source>Купоны</source>
        <translation>Coupons</translation>
    </message>
    <message id="windowCustomer">
        <source>Покупатель</source>
        <translation>Customer</translation>
    </message>
    <message id="windowCustomerAvailable">
        <source>Доступно</source>
        <translation>Available</translation>
    </message>
    <message id="windowCustomerBalance">
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message id="windowCustomerCard">
        <source>Карта</source>
        <translation>Card</translation>
    </message>
    <message id="windowCustomerChosen">
        <source>Списывается</source>
        <translation>Chosen</translation>
    </message>
    <message id="windowCustomerEarned">
        <source>Начисляется</source>
        <translation>Earned</translation>
    </message>
    <message id="windowCustomerStatus">
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message id="windowCustomerType">
        <source>Тип карты</source>
        <translation>Card type</translation>
    </message>
    <message id="windowDemoBand">
        <source>Демонстрация. Товары 1001–1010, карта 2900000000017, код подтверждения 4829. Сервис: %1</source>
        <translation>Demonstration. Articles 1001–1010, card 2900000000017, verification code 4829. Service: %1</translation>
    </message>
    <message id="windowDemoDecline">
        <source>Выйти</source>
        <translation>Quit</translation>
    </message>
    <message id="windowDemoFileNotWritten">
        <source>%1: демонстрация не может записать этот файл (%2); освободите место или укажите другую папку в TMPDIR</source>
        <translation>%1: the demonstration cannot write it (%2); make room or name another folder in TMPDIR</translation>
    </message>
    <message id="windowDemoOffer">
        <source>Настройки не найдены: не указан --config, и в текущей папке нет till.ini.

Запустить демонстрацию? На этом компьютере запустится сервис лояльности с примерами карт и товаров. Всё, что продано в демонстрации, забывается, когда окно закрывается.</source>
        <translation>There are no settings: no --config was given, and the current folder has no till.ini.

Start the demonstration? A loyalty service with sample cards and articles will run on this computer. Whatever is sold in the demonstration is forgotten when the window is closed.</translation>
    </message>
    <message id="windowDemoServiceEnded">
        <source>завершился с кодом %1</source>
        <translation>it ended with status %1</translation>
    </message>
    <message id="windowDemoServiceMissing">
        <source>для демонстрации нужна программа korvel-service, её нет ни рядом с этой программой, ни в PATH; установите её или укажите настройки в --config</source>
        <translation>there is no korvel-service beside this program or in PATH for the demonstration; install it, or name a configuration with --config</translation>
    </message>
    <message id="windowDemoServiceNotStarted">
        <source>сервис демонстрации %1 не запустился (%2); запустите его сами и укажите его адрес в настройках, файл которых задаёт --config</source>
        <translation>the service of the demonstration, %1, did not start (%2); start one yourself and name its address in a configuration with --config</translation>
    </message>
    <message id="windowDemoServiceSilent">
        <source>не начал отвечать вовремя</source>
        <translation>it did not listen in time</translation>
    </message>
    <message id="windowDemoStart">
        <source>Запустить демонстрацию</source>
        <translation>Start the demonstration</translation>
    </message>
    <message id="windowDemoStarting">
        <source>Запускается сервис лояльности…</source>
        <translation>The loyalty service is starting…</translation>
    </message>
    <message id="windowEmptyDesk">
        <source>Касса свободна</source>
        <translation>The till is free</translation>
    </message>
    <message id="windowExchangeAnswer">
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message id="windowExchangeBalance">
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message id="windowExchangeCalculation">
        <source>Расчёт</source>
        <translation>Calculation</translation>
    </message>
    <message id="windowExchangeDone">
        <source>%1 · успешно</source>
        <translation>%1 · success</translation>
    </message>
    <message id="windowExchangeFailed">
        <source>нет ответа (%1): %2</source>
        <translation>no answer (%1): %2</translation>
    </message>
    <message id="windowExchangeMilliseconds">
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message id="windowExchangeOfNobody">
        <source>не ответ системы лояльности</source>
        <translation>not an answer of the loyalty service</translation>
    </message>
    <message id="windowExchangeOperation">
        <source>Операция</source>
        <translation>Operation</translation>
    </message>
    <message id="windowExchangeOther">
        <source>Другое</source>
        <translation>Other</translation>
    </message>
    <message id="windowExchangeOutcome">
        <source>Результат</source>
        <translation>Outcome</translation>
    </message>
    <message id="windowExchangeRegistration">
        <source>Регистрация</source>
        <translation>Registration</translation>
    </message>
    <message id="windowExchangeRequest">
        <source>Запрос</source>
        <translation>Request</translation>
    </message>
    <message id="windowExchangeReturn">
        <source>Возврат</source>
        <translation>Return</translation>
    </message>
    <message id="windowExchangeRollback">
        <source>Отмена</source>
        <translation>Rollback</translation>
    </message>
    <message id="windowExchangeTime">
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message id="windowExchanges">
        <source>Обмены</source>
        <translation>Exchanges</translation>
    </message>
    <message id="windowFunctionCancel">
        <source>Отменить чек</source>
        <translation>Cancel</translation>
    </message>
    <message id="windowFunctionCard">
        <source>Карта</source>
        <translation>Card</translation>
    </message>
    <message id="windowFunctionClose">
        <source>Закрыть чек</source>
        <translation>Close</translation>
    </message>
    <message id="windowFunctionCoupon">
        <source>Купон</source>
        <translation>Coupon</translation>
    </message>
    <message id="windowFunctionEndShift">
        <source>Конец смены</source>
        <translation>End shift</translation>
    </message>
    <message id="windowFunctionMessagesRead">
        <source>Прочитано</source>
        <translation>Mark read</translation>
    </message>
    <message id="windowFunctionPoints">
        <source>Баллы</source>
        <translation>Points</translation>
    </message>
    <message id="windowFunctionQuantity">
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message id="windowFunctionRemove">
        <source>Сторно</source>
        <translation>Take off</translation>
    </message>
    <message id="windowFunctionReturn">
        <source>Возврат</source>
        <translation>Return</translation>
    </message>
    <message id="windowFunctionSale">
        <source>Продажа</source>
        <translation>Sale</translation>
    </message>
    <message id="windowFunctionTotal">
        <source>Итог</source>
        <translation>Total</translation>
    </message>
    <message id="windowGivenHint">
        <source>Получено; пусто — без сдачи</source>
        <translation>Given; empty: the exact sum</translation>
    </message>
    <message id="windowInputHint">
        <source>Товар, карта, купон</source>
        <translation>Article, card, coupon</translation>
    </message>
    <message id="windowLineNotEmpty">
        <source>Сначала введите или сотрите набранное: %1</source>
        <translation>First enter or delete what was typed: %1</translation>
    </message>
    <message id="windowNo">
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message id="windowNoConfiguration">
        <source>нет настроек; укажите файл в --config или положите till.ini в текущую папку</source>
        <translation>no configuration; name one with --config, or put a till.ini into the current folder</translation>
    </message>
    <message id="windowNoExchanges">
        <source>Обменов с системой лояльности ещё не было</source>
        <translation>There were no exchanges with the loyalty service yet</translation>
    </message>
    <message id="windowNoPositionChosen">
        <source>Выберите позицию чека</source>
        <translation>Choose a position of the cheque</translation>
    </message>
    <message id="windowNotACode">
        <source>Введите номер без пробелов</source>
        <translation>Enter a number without blanks</translation>
    </message>
    <message id="windowNotANumber">
        <source>Введите число, например 2 или 1,5</source>
        <translation>Enter a number such as 2 or 1.5</translation>
    </message>
    <message id="windowNotASum">
        <source>Введите сумму, например 500 или 99,50</source>
        <translation>Enter a sum, such as 500 or 99.50</translation>
    </message>
    <message id="windowOfflineSign">
        <source>НЕТ СВЯЗИ С СИСТЕМОЙ ЛОЯЛЬНОСТИ. Продавать можно: чеки ждут отправки. Скидки, оплата баллами и купоны могут быть недоступны</source>
        <translation>NO CONNECTION WITH THE LOYALTY SERVICE. You can go on selling: cheques wait to be sent. Discounts, payment with points and coupons may not be available</translation>
    </message>
    <message id="windowOk">
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message id="windowPaper">
        <source>Напечатано</source>
        <translation>Printed</translation>
    </message>
    <message id="windowPayCard">
        <source>Картой</source>
        <translation>By card</translation>
    </message>
    <message id="windowPayCash">
        <source>Наличными</source>
        <translation>Cash</translation>
    </message>
    <message id="windowPayment">
        <source>К оплате</source>
        <translation>To be paid</translation>
    </message>
    <message id="windowPreview">
        <source>Так напечатается чек</source>
        <translation>The receipt to be printed</translation>
    </message>
    <message id="windowQueueEmpty">
        <source>Очередь отправки пуста</source>
        <translation>The outgoing queue is empty</translation>
    </message>
    <message id="windowQueueNeedsPerson">
        <source>требуют внимания: %1</source>
        <translation>needing attention: %1</translation>
    </message>
    <message id="windowQueueSending">
        <source>идёт отправка</source>
        <translation>being delivered</translation>
    </message>
    <message id="windowQueueUnreached">
        <source>сервер очереди недоступен</source>
        <translation>the queue's server cannot be reached</translation>
    </message>
    <message id="windowQueueUnusable">
        <source>Очередь отправки недоступна: %1</source>
        <translation>The outgoing queue cannot be used: %1</translation>
    </message>
    <message id="windowQueueWaiting" numerus="yes">
        <source>Ждут отправки %n сообщений, самое старое — %1</source>
        <translation>
            <numerusform>%n message waits to be sent, the oldest for %1</numerusform>
            <numerusform>%n messages wait to be sent, the oldest for %1</numerusform>
        </translation>
    </message>
    <message id="windowReturnOfSale">
        <source>Возврат № %1 по чеку № %2</source>
        <translation>Return %1 of cheque %2</translation>
    </message>
    <message id="windowReturnWithoutSale">
        <source>Возврат без чека, № %1</source>
        <translation>Return %1 without a sale</translation>
    </message>
    <message id="windowSale">
        <source>Продажа, чек № %1</source>
        <translation>Sale, cheque %1</translation>
    </message>
    <message id="windowServiceNotAsked">
        <source>Система лояльности: запросов ещё не было</source>
        <translation>Loyalty service: not asked yet</translation>
    </message>
    <message id="windowServiceOffline">
        <source>Система лояльности: нет связи с %1</source>
        <translation>Loyalty service: no connection since %1</translation>
    </message>
    <message id="windowServiceOnline">
        <source>Система лояльности: на связи</source>
        <translation>Loyalty service: connected</translation>
    </message>
    <message id="windowServicePage">
        <source>Страница сервиса</source>
        <translation>The service's page</translation>
    </message>
    <message id="windowServicePageNotOpened">
        <source>Не удалось открыть браузер. Страница сервиса: %1</source>
        <translation>No browser could be opened. The service's page: %1</translation>
    </message>
    <message id="windowStillMissing">
        <source>Останется доплатить: %1</source>
        <translation>Still to be paid: %1</translation>
    </message>
    <message id="windowStopped">
        <source>Система лояльности не разрешила операцию</source>
        <translation>The loyalty service does not allow this</translation>
    </message>
    <message id="windowTitle">
        <source>Касса</source>
        <translation>Till</translation>
    </message>
    <message id="windowToCustomer">
        <source>Покупателю: %1</source>
        <translation>To the customer: %1</translation>
    </message>
    <message id="windowTotal">
        <source>ИТОГО</source>
        <translation>TOTAL</translation>
    </message>
    <message id="windowYes">
        <source>Да</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>
