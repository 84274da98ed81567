<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Heizung_Taupunkt</name>
    <message>
        <source>Temperatur</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Feuchte in Prozent</source>
        <translation>Влажность в процентах</translation>
    </message>
    <message>
        <source>Taupunkt</source>
        <translation>Точка росы</translation>
    </message>
    <message>
        <source>Taupunkt erreicht</source>
        <translation>Точка росы достигнута</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Zweipunktregler1</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Фактическое значение</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Время регулирования в секундах</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Гистерезис</translation>
    </message>
    <message>
        <source>Typ Hysterese</source>
        <translation>Тип гистерезиса</translation>
    </message>
    <message>
        <source>Plus/Minus</source>
        <translation>Плюс/минус</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Минус</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Плюс</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Zweipunktregler2</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Фактическое значение</translation>
    </message>
    <message>
        <source>Sollwert Ein</source>
        <translation>Уставка вкл.</translation>
    </message>
    <message>
        <source>Sollwert Aus</source>
        <translation>Уставка выкл.</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Время регулирования в секундах</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_Dreipunktregler</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Фактическое значение</translation>
    </message>
    <message>
        <source>Sollwert Unten</source>
        <translation>Нижняя уставка</translation>
    </message>
    <message>
        <source>Sollwert Oben</source>
        <translation>Верхняя уставка</translation>
    </message>
    <message>
        <source>Ausgang Unten</source>
        <translation>Нижний выход</translation>
    </message>
    <message>
        <source>Ausgang Oben</source>
        <translation>Верхний выход</translation>
    </message>
    <message>
        <source>Regelzeit in Sekunden</source>
        <translation>Время регулирования в секундах</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Heizung_PID_Regler</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Фактическое значение</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Stellgröße</source>
        <translation>Управляющее воздействие</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Digital PWM</source>
        <translation>Цифровой ШИМ</translation>
    </message>
    <message>
        <source>Regelzeit</source>
        <translation>Время цикла</translation>
    </message>
    <message>
        <source>P: Verstärkung</source>
        <translation>P: усиление</translation>
    </message>
    <message>
        <source>I: Nachstellzeit</source>
        <translation>I: время интегрирования</translation>
    </message>
    <message>
        <source>D: Differential</source>
        <translation>D: дифференциальная</translation>
    </message>
    <message>
        <source>Ausgang Minimum</source>
        <translation>Минимум выхода</translation>
    </message>
    <message>
        <source>Ausgang Maximum</source>
        <translation>Максимум выхода</translation>
    </message>
    <message>
        <source>PWM Zeitbasis</source>
        <translation>Временная база ШИМ</translation>
    </message>
    <message>
        <source>Typ Prozentausgang</source>
        <translation>Тип процентного выхода</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Абсолютный</translation>
    </message>
    <message>
        <source>Inkementell</source>
        <translation>Инкрементный</translation>
    </message>
</context>
</TS>
