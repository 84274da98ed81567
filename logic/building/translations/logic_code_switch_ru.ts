<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter</name>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Байт состояния дома</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Code Wert*</source>
        <translation>Значение кода*</translation>
    </message>
    <message>
        <source>Code Bit 0</source>
        <translation>Бит кода 0</translation>
    </message>
    <message>
        <source>Code Bit 1</source>
        <translation>Бит кода 1</translation>
    </message>
    <message>
        <source>Code Bit 2</source>
        <translation>Бит кода 2</translation>
    </message>
    <message>
        <source>Code Bit 3</source>
        <translation>Бит кода 3</translation>
    </message>
    <message>
        <source>Code Bit 4</source>
        <translation>Бит кода 4</translation>
    </message>
    <message>
        <source>Code Bit 5</source>
        <translation>Бит кода 5</translation>
    </message>
    <message>
        <source>Code Bit 6</source>
        <translation>Бит кода 6</translation>
    </message>
    <message>
        <source>Code Bit 7</source>
        <translation>Бит кода 7</translation>
    </message>
    <message>
        <source>Code Bit 8</source>
        <translation>Бит кода 8</translation>
    </message>
    <message>
        <source>Code Bit 9</source>
        <translation>Бит кода 9</translation>
    </message>
    <message>
        <source>Benutzer Byte*</source>
        <translation>Байт пользователя*</translation>
    </message>
    <message>
        <source>Benutzer Bit 0</source>
        <translation>Бит пользователя 0</translation>
    </message>
    <message>
        <source>Benutzer Bit 1</source>
        <translation>Бит пользователя 1</translation>
    </message>
    <message>
        <source>Benutzer Bit 2</source>
        <translation>Бит пользователя 2</translation>
    </message>
    <message>
        <source>Benutzer Bit 3</source>
        <translation>Бит пользователя 3</translation>
    </message>
    <message>
        <source>Benutzer Bit 4</source>
        <translation>Бит пользователя 4</translation>
    </message>
    <message>
        <source>Benutzer Bit 5</source>
        <translation>Бит пользователя 5</translation>
    </message>
    <message>
        <source>Benutzer Bit 6</source>
        <translation>Бит пользователя 6</translation>
    </message>
    <message>
        <source>Benutzer Bit 7</source>
        <translation>Бит пользователя 7</translation>
    </message>
    <message>
        <source>Benutzer Bit 8</source>
        <translation>Бит пользователя 8</translation>
    </message>
    <message>
        <source>Benutzer Bit 9</source>
        <translation>Бит пользователя 9</translation>
    </message>
    <message>
        <source>One Time Code Zeit</source>
        <translation>Время одноразового кода</translation>
    </message>
    <message>
        <source>One Time Code Trigger</source>
        <translation>Запуск одноразового кода</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Код верный</translation>
    </message>
    <message>
        <source>Code richtig Benutzer</source>
        <translation>Пользователь с верным кодом</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Код неверный</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Код заблокирован</translation>
    </message>
    <message>
        <source>Code Sperre Zeit</source>
        <translation>Время блокировки кода</translation>
    </message>
    <message>
        <source>One Time Code</source>
        <translation>Одноразовый код</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 0</source>
        <translation>ОС бита пользователя 0</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 1</source>
        <translation>ОС бита пользователя 1</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 2</source>
        <translation>ОС бита пользователя 2</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 3</source>
        <translation>ОС бита пользователя 3</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 4</source>
        <translation>ОС бита пользователя 4</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 5</source>
        <translation>ОС бита пользователя 5</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 6</source>
        <translation>ОС бита пользователя 6</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 7</source>
        <translation>ОС бита пользователя 7</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 8</source>
        <translation>ОС бита пользователя 8</translation>
    </message>
    <message>
        <source>RM Benutzer Bit 9</source>
        <translation>ОС бита пользователя 9</translation>
    </message>
    <message>
        <source>Tasten Anzahl</source>
        <translation>Количество клавиш</translation>
    </message>
    <message>
        <source>Tasten Beschriftung (&quot;,&quot; getrennt)</source>
        <translation>Подписи клавиш (через «,»)</translation>
    </message>
    <message>
        <source>Benutzer Beschriftung (&quot;,&quot; getrennt)</source>
        <translation>Имена пользователей (через «,»)</translation>
    </message>
    <message>
        <source>Codelänge</source>
        <translation>Длина кода</translation>
    </message>
    <message>
        <source>Zeit Code Eingabe</source>
        <translation>Время ввода кода</translation>
    </message>
    <message>
        <source>Anzahl Versuche bis Sperre</source>
        <translation>Попыток до блокировки</translation>
    </message>
    <message>
        <source>Zeit Code Sperre</source>
        <translation>Время блокировки кода</translation>
    </message>
    <message>
        <source>One Time code Zeitfaktor</source>
        <translation>Единица времени одноразового кода</translation>
    </message>
    <message>
        <source>Tasten Filter</source>
        <translation>Фильтр клавиш</translation>
    </message>
    <message>
        <source>Tastenbeschriftung</source>
        <translation>Подписи клавиш</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Code Wert</source>
        <translation>Значение кода</translation>
    </message>
    <message>
        <source>Benutzer Byte</source>
        <translation>Байт пользователя</translation>
    </message>
    <message>
        <source>RM One Time Code Trigger</source>
        <translation>ОС запуска одноразового кода</translation>
    </message>
    <message>
        <source>RM One Time Code Zeit</source>
        <translation>ОС времени одноразового кода</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_EA</name>
    <message>
        <source>Funktion aktivieren</source>
        <translation>Включить функцию</translation>
    </message>
    <message>
        <source>RM Funktion aktiv</source>
        <translation>ОС активности функции</translation>
    </message>
    <message>
        <source>Funktion aktiv</source>
        <translation>Функция активна</translation>
    </message>
    <message>
        <source>LED 1</source>
        <translation>LED 1</translation>
    </message>
    <message>
        <source>Zeit Codeeingabe</source>
        <translation>Время ввода кода</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Код верный*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>Пользователь*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>Пользователь 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>Пользователь 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>Пользователь 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>Пользователь 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>Пользователь 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>Пользователь 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>Пользователь 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>Пользователь 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Пользователь с верным кодом*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_Einfach</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Разрешение (необязательно)</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Время импульса</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Код верный*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>Пользователь*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>Пользователь 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>Пользователь 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>Пользователь 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>Пользователь 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>Пользователь 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>Пользователь 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>Пользователь 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>Пользователь 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Пользователь с верным кодом*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Aktion_S_US</name>
    <message>
        <source>Scharf/unscharf aktivieren*</source>
        <translation>Включить постановку/снятие*</translation>
    </message>
    <message>
        <source>RM scharf/unscharf*</source>
        <translation>ОС постановки/снятия*</translation>
    </message>
    <message>
        <source>Scharf/unscharf</source>
        <translation>Под охраной/снято</translation>
    </message>
    <message>
        <source>LED scharf</source>
        <translation>LED под охраной</translation>
    </message>
    <message>
        <source>LED unscharf</source>
        <translation>LED снято с охраны</translation>
    </message>
    <message>
        <source>Zeit Codeeingabe</source>
        <translation>Время ввода кода</translation>
    </message>
    <message>
        <source>Scharf/Unscharf aktivieren*</source>
        <translation>Включить постановку/снятие*</translation>
    </message>
    <message>
        <source>RM Scharf/Unscharf*</source>
        <translation>ОС постановки/снятия*</translation>
    </message>
    <message>
        <source>Scharf-Unscharf</source>
        <translation>Под охраной-снято</translation>
    </message>
    <message>
        <source>LED Scharf</source>
        <translation>LED под охраной</translation>
    </message>
    <message>
        <source>LED Unscharf</source>
        <translation>LED снято с охраны</translation>
    </message>
    <message>
        <source>Code richtig*</source>
        <translation>Код верный*</translation>
    </message>
    <message>
        <source>Benutzer*</source>
        <translation>Пользователь*</translation>
    </message>
    <message>
        <source>Benutzer 0</source>
        <translation>Пользователь 0</translation>
    </message>
    <message>
        <source>Benutzer 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>Benutzer 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>Benutzer 3</source>
        <translation>Пользователь 3</translation>
    </message>
    <message>
        <source>Benutzer 4</source>
        <translation>Пользователь 4</translation>
    </message>
    <message>
        <source>Benutzer 5</source>
        <translation>Пользователь 5</translation>
    </message>
    <message>
        <source>Benutzer 6</source>
        <translation>Пользователь 6</translation>
    </message>
    <message>
        <source>Benutzer 7</source>
        <translation>Пользователь 7</translation>
    </message>
    <message>
        <source>Benutzer 8</source>
        <translation>Пользователь 8</translation>
    </message>
    <message>
        <source>Benutzer 9</source>
        <translation>Пользователь 9</translation>
    </message>
    <message>
        <source>Code richtig Benutzer*</source>
        <translation>Пользователь с верным кодом*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Hausstatus_Codeschalter_Dlg</name>
    <message>
        <source>Benutzer</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Aktuelles Passwort</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>nicht verbunden</source>
        <translation>нет соединения</translation>
    </message>
    <message>
        <source>Der Code von Benutzer „%1“ muss genau %2 Ziffern haben.</source>
        <translation>Код пользователя «%1» должен состоять ровно из %2 цифр.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung: die Codes wurden nicht gespeichert.</source>
        <translation>Нет соединения с контроллером: коды не сохранены.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
