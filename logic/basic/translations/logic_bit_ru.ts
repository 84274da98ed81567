<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Bit_And</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Ausgang 1</source>
        <translation>Выход 1</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Wert bei Aus</source>
        <translation>Значение при выкл.</translation>
    </message>
    <message>
        <source>Wert bei Ein</source>
        <translation>Значение при вкл.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Or</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Wert bei Aus</source>
        <translation>Значение при выкл.</translation>
    </message>
    <message>
        <source>Wert bei Ein</source>
        <translation>Значение при вкл.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_XOr</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Inv</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Количество входов/выходов</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Zuweisung_1_1</name>
    <message>
        <source>Anzahl Ein-Ausgänge</source>
        <translation>Количество входов/выходов</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Всегда обновлять выходы</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Только команды записи</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Значение выкл.</translation>
    </message>
    <message>
        <source>Wert Ein</source>
        <translation>Значение вкл.</translation>
    </message>
    <message>
        <source>Wert Ein/Aus verwenden</source>
        <translation>Использовать значения вкл./выкл.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Zuweisung_1_N</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Выход %1</translation>
    </message>
    <message>
        <source>Ausgänge immer aktualisieren</source>
        <translation>Всегда обновлять выходы</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Только команды записи</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Eingangswahlschalter</name>
    <message>
        <source>Anzahl Eingänge</source>
        <translation>Количество входов</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Выходное значение</translation>
    </message>
    <message>
        <source>Nummer Eingang</source>
        <translation>Номер входа</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_HandAuto</name>
    <message>
        <source>0: Automatik</source>
        <translation>0: Автоматика</translation>
    </message>
    <message>
        <source>1: Handbetrieb ein</source>
        <translation>1: Ручной режим вкл.</translation>
    </message>
    <message>
        <source>2: Handbetrieb aus</source>
        <translation>2: Ручной режим выкл.</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Выходное значение</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_SetReset</name>
    <message>
        <source>Ausgang Wert</source>
        <translation>Выходное значение</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>Установка/сброс</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Ausgangswahlschalter</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Nummer Ausgang</source>
        <translation>Номер выхода</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Verzögerung</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Wert Ausgang</source>
        <translation>Значение выхода</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Pack</name>
    <message>
        <source>Ausgang Wert</source>
        <translation>Выходное значение</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_UnPack</name>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Init</name>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Verzögerung in s</source>
        <translation>Задержка в с</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Tor</name>
    <message>
        <source>Bei Freigabe Ausgang setzen</source>
        <translation>Устанавливать выход при разрешении</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Trennwand</name>
    <message>
        <source>(1=Zu)</source>
        <translation>(1=закрыто)</translation>
    </message>
    <message>
        <source>Anzahl Trennwände</source>
        <translation>Количество перегородок</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Filter in s</source>
        <translation>Фильтр в с</translation>
    </message>
    <message>
        <source>Trennwand</source>
        <translation>Перегородка</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Stufe</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
</context>
</TS>
