<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Raumr</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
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
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Soll Offset</source>
        <translation>Смещение уставки</translation>
    </message>
    <message>
        <source>Soll Faktor</source>
        <translation>Коэффициент уставки</translation>
    </message>
    <message>
        <source>Betriebsart*</source>
        <translation>Режим работы*</translation>
    </message>
    <message>
        <source>Soll Komfort*</source>
        <translation>Уставка комфорт*</translation>
    </message>
    <message>
        <source>Soll Standby*</source>
        <translation>Уставка ожидание*</translation>
    </message>
    <message>
        <source>Soll Nacht*</source>
        <translation>Уставка ночь*</translation>
    </message>
    <message>
        <source>Soll Frost*</source>
        <translation>Уставка защита от замерзания*</translation>
    </message>
    <message>
        <source>Soll RM</source>
        <translation>Уставка (обратная связь)</translation>
    </message>
    <message>
        <source>Raum Istwert*</source>
        <translation>Температура в помещении*</translation>
    </message>
    <message>
        <source>Kühlen Stellgröße RM</source>
        <translation>Управляющее значение охлаждения (обр. связь)</translation>
    </message>
    <message>
        <source>Heizen Stellgröße RM</source>
        <translation>Управляющее значение нагрева (обр. связь)</translation>
    </message>
    <message>
        <source>Heizen+Kühlen Stellgröße RM</source>
        <translation>Управляющее значение нагрева+охлаждения (обр. связь)</translation>
    </message>
    <message>
        <source>Freigabe Kühlen RM</source>
        <translation>Разрешение охлаждения (обр. связь)</translation>
    </message>
    <message>
        <source>Freigabe Heizen RM</source>
        <translation>Разрешение нагрева (обр. связь)</translation>
    </message>
    <message>
        <source>Freigabe Heizen/kühlen RM</source>
        <translation>Переключение нагрев/охлаждение (обр. связь)</translation>
    </message>
    <message>
        <source>Fensterkontakt RM</source>
        <translation>Оконный контакт (обр. связь)</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Компактно</translation>
    </message>
    <message>
        <source>Soll</source>
        <translation>Уст.</translation>
    </message>
    <message>
        <source>Ist</source>
        <translation>Факт</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Raumregler vorhanden.</source>
        <translation>Логические блоки типа «Регулятор помещения» отсутствуют.</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Raumr_Popup</name>
    <message>
        <source>Soll:</source>
        <translation>Уст.:</translation>
    </message>
    <message>
        <source>Komfort</source>
        <translation>Комфорт</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Мороз</translation>
    </message>
    <message>
        <source>Heizen</source>
        <translation>Нагрев</translation>
    </message>
    <message>
        <source>Kühlen</source>
        <translation>Охлаждение</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Slider</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Schritt +/- Anzeige</source>
        <translation>Шаг +/- плитка</translation>
    </message>
    <message>
        <source>Schritt +/- Popup</source>
        <translation>Шаг +/- всплывающее окно</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Значение (обратная связь)</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
</context>
</TS>
