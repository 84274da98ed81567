<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Bit_Tgm_In</name>
    <message>
        <source>Adresse Telegramm</source>
        <translation>Адрес телеграммы</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Impulszeit</source>
        <translation>Длительность импульса</translation>
    </message>
    <message>
        <source>Nur Schreibbefehle</source>
        <translation>Только команды записи</translation>
    </message>
    <message>
        <source>Nur Wert ein senden</source>
        <translation>Отправлять только значение вкл</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл</translation>
    </message>
    <message>
        <source>Wert ein/aus verwenden</source>
        <translation>Использовать значения вкл/выкл</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Tgm_Out</name>
    <message>
        <source>Nur Wert Ein senden</source>
        <translation>Отправлять только значение Вкл</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Wert Aus</source>
        <translation>Значение Выкл</translation>
    </message>
    <message>
        <source>Wert Ein</source>
        <translation>Значение Вкл</translation>
    </message>
    <message>
        <source>Wert Ein/Aus verwenden</source>
        <translation>Использовать значения Вкл/Выкл</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene_Start_Trigger</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgang Wert</source>
        <translation>Выходное значение</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Выбор сцены</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene_Start</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auswahl Szene</source>
        <translation>Выбор сцены</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Смена фронта</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Телеграмма</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Телеграмма 0</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Телеграмма 1</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Bit_Scene</name>
    <message>
        <source>Anzahl Ausgänge</source>
        <translation>Количество выходов</translation>
    </message>
    <message>
        <source>Ausgang %1</source>
        <translation>Выход %1</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Задний фронт</translation>
    </message>
    <message>
        <source>Flankenwechsel</source>
        <translation>Смена фронта</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Телеграмма</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Телеграмма 0</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Телеграмма 1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Wartezeit</source>
        <translation>Время ожидания</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Const</name>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Konstanter Wert</source>
        <translation>Постоянное значение</translation>
    </message>
    <message>
        <source>Minimum Breite Anzeige</source>
        <translation>Минимальная ширина индикации</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Label</name>
    <message>
        <source>Anzeigeformat</source>
        <translation>Формат индикации</translation>
    </message>
    <message>
        <source>Minimum Breite Anzeige</source>
        <translation>Минимальная ширина индикации</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Comment</name>
    <message>
        <source>Minimum Breite</source>
        <translation>Минимальная ширина</translation>
    </message>
</context>
</TS>
