<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name></name>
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
        <source>%1:%2: %3; исправьте строку</source>
        <translation>%1:%2: %3; исправьте строку</translation>
    </message>
    <message id="catalogueUnreadable">
        <source>%1: не читается: %2; проверьте настройку Till:catalogue</source>
        <translation>%1: не читается: %2; проверьте настройку Till:catalogue</translation>
    </message>
    <message id="catalogueWrong">
        <source>%1: %2; исправьте значение</source>
        <translation>%1: %2; исправьте значение</translation>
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
    <message id="configLineNotUtf8">
        <source>строка не в кодировке UTF-8; сохраните файл в UTF-8</source>
        <translation>строка не в кодировке UTF-8; сохраните файл в UTF-8</translation>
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
    <message id="configUnreadable">
        <source>%1: файл не читается: %2; проверьте его путь и права доступа</source>
        <translation>%1: файл не читается: %2; проверьте его путь и права доступа</translation>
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
        <source>напишите answer ok, answer cancel или answer text WORDS</source>
        <translation>напишите answer ok, answer cancel или answer text WORDS</translation>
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
    <message id="usageCommandMissing">
        <source>не указана команда</source>
        <translation>не указана команда</translation>
    </message>
    <message id="usageNoCommand">
        <source>«%1» — не команда</source>
        <translation>«%1» — не команда</translation>
    </message>
    <message id="usageOneOf">
        <source>%1; есть команды %2</source>
        <translation>%1; есть команды %2</translation>
    </message>
    <message id="usageSeeHelp">
        <source>%1: %2; смотрите %1 --help</source>
        <translation>%1: %2; смотрите %1 --help</translation>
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
    <message id="windowDemoServiceMissing">
        <source>для демонстрации нужна программа korvel-service, её нет ни рядом с этой программой, ни в PATH; установите её или укажите настройки в --config</source>
        <translation>для демонстрации нужна программа korvel-service, её нет ни рядом с этой программой, ни в PATH; установите её или укажите настройки в --config</translation>
    </message>
    <message id="windowDemoServiceNotStarted">
        <source>сервис демонстрации %1 не запустился (%2); запустите его сами и укажите его адрес в настройках, файл которых задаёт --config</source>
        <translation>сервис демонстрации %1 не запустился (%2); запустите его сами и укажите его адрес в настройках, файл которых задаёт --config</translation>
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
