<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Heizkreis</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Auf</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Außentemperatur*</source>
        <translation>Наружная температура*</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Freigabe Pumpe</source>
        <translation>Разрешение насоса</translation>
    </message>
    <message>
        <source>Freigabe heizen</source>
        <translation>Разрешение отопления</translation>
    </message>
    <message>
        <source>Freigabe kühlen</source>
        <translation>Разрешение охлаждения</translation>
    </message>
    <message>
        <source>Heizbetrieb Heizkurve +/-</source>
        <translation>Отопление: кривая отопления +/-</translation>
    </message>
    <message>
        <source>Heizbetrieb Parallelverschiebung +/-</source>
        <translation>Отопление: параллельный сдвиг +/-</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Info Status Bitcodiert</source>
        <translation>Инфо статус побитно</translation>
    </message>
    <message>
        <source>Info Timer PWM</source>
        <translation>Инфо таймер ШИМ</translation>
    </message>
    <message>
        <source>Info VL Sollwert</source>
        <translation>Инфо уставка подачи</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Факт</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Heizkreis vorhanden.</source>
        <translation>Нет логик типа «Контур отопления».</translation>
    </message>
    <message>
        <source>Kühlbetrieb Kühlkurve +/-</source>
        <translation>Охлаждение: кривая охлаждения +/-</translation>
    </message>
    <message>
        <source>Kühlbetrieb Parallelverschiebung +/-</source>
        <translation>Охлаждение: параллельный сдвиг +/-</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Prozentwert</source>
        <translation>Процентное значение</translation>
    </message>
    <message>
        <source>Pumpe</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Температура в помещении</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Schrittweite</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Коэффициент уставки</translation>
    </message>
    <message>
        <source>Soll Frost</source>
        <translation>Уставка защита от замерзания</translation>
    </message>
    <message>
        <source>Soll Frost änderbar</source>
        <translation>Уставка защиты от замерзания изменяема</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Soll Nacht</source>
        <translation>Уставка ночь</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Смещение уставки</translation>
    </message>
    <message>
        <source>Soll Standby</source>
        <translation>Уставка ожидание</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Vorlauftemperatur*</source>
        <translation>Температура подачи*</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Heizkreis_Popup_Betr</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Уставка</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Heizkreis_Popup_Uhr</name>
    <message>
        <source>Betriebsart</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Время</translation>
    </message>
</context>
</TS>
