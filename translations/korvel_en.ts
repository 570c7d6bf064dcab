<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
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
        <source>%1:%2: %3; исправьте строку</source>
        <translation>%1:%2: %3; correct the line</translation>
    </message>
    <message id="catalogueUnreadable">
        <source>%1: не читается: %2; проверьте настройку Till:catalogue</source>
        <translation>%1: cannot be read: %2; see the setting Till:catalogue</translation>
    </message>
    <message id="catalogueWrong">
        <source>%1: %2; исправьте значение</source>
        <translation>%1: %2; correct the value</translation>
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
    <message id="configLineNotUtf8">
        <source>строка не в кодировке UTF-8; сохраните файл в UTF-8</source>
        <translation>the line is not in UTF-8; save the file as UTF-8</translation>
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
    <message id="configUnreadable">
        <source>%1: файл не читается: %2; проверьте его путь и права доступа</source>
        <translation>%1: the file cannot be read: %2; check its path and its permissions</translation>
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
        <source>напишите answer ok, answer cancel или answer text WORDS</source>
        <translation>write answer ok, answer cancel or answer text WORDS</translation>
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
    <message id="usageCommandMissing">
        <source>не указана команда</source>
        <translation>a command is missing</translation>
    </message>
    <message id="usageNoCommand">
        <source>«%1» — не команда</source>
        <translation>"%1" is no command</translation>
    </message>
    <message id="usageOneOf">
        <source>%1; есть команды %2</source>
        <translation>%1; it is one of %2</translation>
    </message>
    <message id="usageSeeHelp">
        <source>%1: %2; смотрите %1 --help</source>
        <translation>%1: %2; see %1 --help</translation>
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
    <message id="windowDemoServiceMissing">
        <source>для демонстрации нужна программа korvel-service, её нет ни рядом с этой программой, ни в PATH; установите её или укажите настройки в --config</source>
        <translation>there is no korvel-service beside this program or in PATH for the demonstration; install it, or name a configuration with --config</translation>
    </message>
    <message id="windowDemoServiceNotStarted">
        <source>сервис демонстрации %1 не запустился (%2); запустите его сами и укажите его адрес в настройках, файл которых задаёт --config</source>
        <translation>the service of the demonstration, %1, did not start (%2); start one yourself and name its address in a configuration with --config</translation>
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
